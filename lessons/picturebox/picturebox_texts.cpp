/*
 * Builds the explanations of the PictureBox lesson's methods, in two ways. Texts for drawing,
 * measuring and converting hand a description, steps and results to fw::drawingExplanation; the
 * others take a shared text and replace or insert single lines by number. Those numbers count
 * lines of the shared text, so a line added or removed there shifts what is replaced here. The
 * marks {targets} and {targetsComma} pass through this code unchanged.
 */
#include "lessons/picturebox/picturebox_texts.h"

#include "framework/common_texts.h"
#include "framework/drawing_texts.h"
#include "framework/link_texts.h"

namespace lessons::picturebox_texts {
namespace {

const QString kObject = u"Picture10."_s;
// Used by LinkPoke and LinkRequest; linkExecute brings its own list, worded differently for the
// Picture20 pair.
const QString kLabelNames = u"PictureBox名Picture10,PictureBox名Picture20(0),PictureBox名Picture20(1)"_s;

// The step that says where to click comes in four spellings; where each closes its bracket is the
// text's own.
QString clickStep(const QString& targets, const QString& method)
{
    // Both places are filled in one call, so a percent sign and digit inside the first argument
    // would not be taken for a place to fill.
    return u"    - 各コントロールか各ラベル%1をクリックすると%2が実行されます。"_s.arg(targets, method);
}

// Circle gives "[Circle メソッ]ド" here. This spelling names the targets by {targetsComma}, the other
// three by {targets}.
QString figureClickStep(const QString& method)
{
    return clickStep(u"{targetsComma}"_s, u"[%1 メソッ]ド"_s.arg(method));
}
QString placeClickStep(const QString& method) { return clickStep(u"{targets}"_s, u"[%1 メソッ]ド"_s.arg(method)); }
// Differs from commonClickStep just by the blank before メソッド, so the two can't be swapped without
// changing the shown text.
QString textClickStep(const QString& method) { return clickStep(u"{targets}"_s, u"[%1 メソッド]"_s.arg(method)); }
QString commonClickStep(const QString& method) { return clickStep(u"{targets}"_s, u"[%1メソッド]"_s.arg(method)); }

// Shared by ScaleX and ScaleY. The description comes as a list of lines and is passed on whole,
// where textMeasure wraps its single line in a list.
fw::Lines conversion(const QString& method, const fw::Lines& description)
{
    return fw::drawingExplanation(
        method, description, {u"    - [ピクセル単位]の欄にピクセル値を入力します。"_s, placeClickStep(method)},
        {u"    - 各テキストボックスに、それぞれの単位の値が表示されます。"_s,
         u"    - 各コントロールか各ラベルをさらにクリックするごとにピクセル値に1を加え、変換した値を再び表示し、各コントロールの大きさを変更します。"_s});
}

// The method name goes in three places: the heading argument, the click step and the last result
// line.
fw::Lines textMeasure(const QString& method, const QString& description)
{
    return fw::drawingExplanation(
        method, {description}, {textClickStep(method)},
        {u"    - {targetsComma}の各コントロールに、設定された文字が設定されたフォントの大きさで表示されます。"_s,
         u"    - そのフォントの大きさでの%1の値が表示されます。"_s.arg(method)});
}

} // namespace

fw::Lines circle()
{
    return fw::drawingExplanation(
        u"Circle"_s, {u"  　- PictureBoxコントロールに円、楕円、または円弧を描画します。"_s},
        {figureClickStep(u"Circle"_s)},
        {u"    - {targetsComma}の各コントロールに円が表示されます。"_s,
         u"    - 今回は、{targetsComma}にランダムな大きさと色の円がたくさん表示されます。"_s});
}

fw::Lines cls()
{
    // A drawing step comes before the click, because Cls shows no effect on an empty box.
    return fw::drawingExplanation(
        u"Cls"_s, {u"  　- コントロールに作成したグラフィックス をコントロールからクリアします。"_s},
        {fw::drawFirstStep(), figureClickStep(u"Cls"_s)},
        {u"    - [Circle メソッド]で{targetsComma}の各コントロールに描画したものがクリアされます。"_s});
}

fw::Lines line()
{
    return fw::drawingExplanation(u"Line"_s, {u"  　- コントロールに線または四角形を描画します。"_s},
                                  {figureClickStep(u"Line"_s)},
                                  {u"    - {targetsComma}の各コントロールに直線が表示されます。"_s});
}

fw::Lines linkExecute()
{
    return fw::linkExecuteText(u"PictureBox名Picture10,Picture名Picture20(0),Picture名Picture20(1)"_s);
}
fw::Lines linkPoke() { return fw::linkPokeText(kLabelNames); }
fw::Lines linkRequest() { return fw::linkRequestText(kLabelNames); }

fw::Lines linkSend()
{
    // Number 4 is a position in the shared LinkSend text; the other lines stay as they are.
    return fw::replaced(fw::linkSendText(), {{4, u"    - LinkSendを実行する前に、LinkExecuteを実行しておきます。"_s}});
}

fw::Lines oleDrag()
{
    // Replacing comes before inserting: the new line at 3 pushes the later ones down by one, and 6
    // would then hit the line before the intended one.
    fw::Lines lines = fw::replaced(
        fw::oleDragTextSpaced(),
        {{6,
          u"   - OLEDragメソッドが実行されてOLEStartDragイベントが発生し、各PictureBoxでOLEドラッグ アンド ドロップが行われます。"_s}});
    lines.insert(3, u"   - まず、下のPictureBoxから{targets}のどれかにOLEドラッグします。"_s);
    return lines;
}

fw::Lines paintPicture()
{
    // The click step starts with four blanks, and mid(1) leaves three.
    return fw::drawingExplanation(u"PaintPicture"_s, {fw::paintPictureDescription()},
                                  {placeClickStep(u"PaintPicture"_s).mid(1)}, // one blank less deep
                                  {u"    - Picture50に作者があらかじめ組み込んでいる絵柄が表示されます。"_s});
}

fw::Lines point()
{
    // The click step is appended to the list that enterPointSteps returns, so it comes last, after
    // the steps for typing the point.
    return fw::drawingExplanation(
        u"Point"_s, fw::pointDescription(kObject), fw::enterPointSteps() << placeClickStep(u"Point"_s),
        {u"    - {targetsComma}の各コントロールの、入力された(X,Y)座標の色(RGB)値を表示します。"_s});
}

fw::Lines pSet()
{
    // The limits follow pSetMethod: 1000 is the extent of the scale that usage 1 sets, and 15 is
    // the highest number QBColor takes. The "(2)" in the last line is the usage with random
    // places.
    return fw::drawingExplanation(
        u"PSet"_s,
        {fw::pSetDescription(),
         u"  　- Step 省略可能です。点の座標が、CurrentX プロパティおよび CurrentY プロパティによって指定されている現在のグラフィックス位置からの相対座標であることを示すときに指定します。"_s,
         u"  　- (x,y) 必ず指定します。描画する点の水平座標 (X 軸) および垂直座標 (Y 軸) を示す単精度の値です。"_s,
         u"  　- color 省略可能です。色を指定するには、RGB 関数または QBColor 関数を使います。"_s},
        {u"    - X座標 を入力します。ただし、今回最大1000に設定されています。"_s,
         u"    - Y座標 を入力します。ただし、今回最大1000に設定されています。"_s,
         u"    - color を入力します。ただし、値は15以下にします。"_s, placeClickStep(u"PSet"_s)},
        {u"    - {targetsComma}の各コントロール(X,Y)座標に設定された番号の色(RGB)値の点を表示します。"_s,
         u"    - (2)のランダム座標の時;入力された{targets}に設定された番号の色(RGB)値の点をランダムに表示します。"_s});
}

fw::Lines refresh()
{
    // As in oleDrag, 11 and 14 are counted before the insertion. The line added at 7 then moves
    // both replaced lines down by one.
    fw::Lines lines = fw::replaced(
        fw::refreshTextIndented(),
        {{11, u"    - {targetsComma}の各コントロールにカウント数500のとき,[Refreshメソッド]を実行します。"_s},
         {14, u"    - {targetsComma}の各コントロールにカウント数が2000になるまで[Refreshメソッド]を実行しません。"_s}});
    lines.insert(7, u"    - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"_s);
    return lines;
}

fw::Lines scale()
{
    return fw::drawingExplanation(u"Scale"_s, fw::scaleDescription(kObject),
                                  {u"    - x1,y1座標 を入力します。"_s, u"    - x2,y2座標 を入力します。"_s,
                                   u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
                                   placeClickStep(u"Scale"_s)},
                                  {u"    - {targetsComma}の各コントロールに目盛りが表示されます。"_s});
}

fw::Lines scaleX() { return conversion(u"ScaleX"_s, fw::scaleXDescription(kObject)); }
fw::Lines scaleY() { return conversion(u"ScaleY"_s, fw::scaleYDescription(kObject)); }

fw::Lines setFocus() { return fw::replaced(fw::setFocusText(), {{4, commonClickStep(u"SetFocus"_s)}}); }
fw::Lines showWhatsThis() { return fw::replaced(fw::showWhatsThisText(), {{4, commonClickStep(u"ShowWhatsThis"_s)}}); }

fw::Lines textHeight() { return textMeasure(u"TextHeight"_s, fw::textHeightDescription()); }
fw::Lines textWidth() { return textMeasure(u"TextWidth"_s, fw::textWidthDescription()); }

fw::Lines zOrder()
{
    // Nothing is inserted here, so the three numbers hold for the finished text too.
    return fw::replaced(fw::zOrderTextDescribed(),
                        {{2, u"  　- コントロールを、position が 0 のときは最前面に、1 のときは最背面に配置します。"_s},
                         {4, u"    - まず、[ZOrder]を選択すると各コントロール{targets}が重ねられています。"_s},
                         {5, commonClickStep(u"ZOrder"_s)}});
}

} // namespace lessons::picturebox_texts
