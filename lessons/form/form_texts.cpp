/*
 * Builds the Japanese explanation for each method of the Form lesson, as a list of lines. Most
 * functions pass the method's name and three lists to fw::drawingExplanation(); the others write
 * out the whole text with its three numbered headings. The sentence about clicking comes from
 * clickRuns(), so a change there reaches every text that uses it. The blanks at the start of a
 * line, some of them full-width, are part of the text and set its indentation.
 */
#include "lessons/form/form_texts.h"

#include "framework/drawing_texts.h"

namespace lessons::form {
namespace {

QString clickRuns(const QString& method)
{
    // %1 takes the method's name, so Cls gives [Cls メソッド]. The label called Form in the sentence
    // is Label40, which has that caption and shares the window's click handler.
    return u"    - FormあるいはラベルFormを左クリックすると[%1 メソッド]が実行されます。"_s.arg(method);
}

} // namespace

fw::Lines circleText()
{
    // After the name come the description, the steps and the things to check, in this order. Each
    // is a list, so even a single line needs its braces.
    return fw::drawingExplanation(u"Circle"_s, {u"  　- コントロールに円、楕円、または円弧を描画します。"_s},
                                  {clickRuns(u"Circle"_s)},
                                  {
                                      u"    - Formに円が表示されます。"_s,
                                      u"    - 今回は、ランダムな大きさと色の円をFormに多数表示しています。"_s,
                                  });
}

fw::Lines clsText()
{
    // The step of drawing something stands before the click, because on an empty window Cls would
    // show no effect. The check names the Circle drawing for the same reason.
    return fw::drawingExplanation(
        u"Cls"_s, {u"  　- コントロールに作成したグラフィックスあるいはテキスト をコントロールからクリアします。"_s},
        {
            fw::drawFirstStep(),
            clickRuns(u"Cls"_s),
        },
        {u"    - [Circle メソッド]でFormに描画したものがクリアされます。"_s});
}

fw::Lines hideText()
{
    // The return of the window is the work of Timer1, whose tick handler in FormLesson shows it
    // again. The five or six seconds are plain text and have to agree with the timer's interval.
    return fw::drawingExplanation(
        u"Hide"_s,
        {
            u"  　- オブジェクトを非表示にします。"_s,
            u"  　- アンロードはしません。"_s,
        },
        {clickRuns(u"Hide"_s)},
        {
            u"    - Formが非表示になります。"_s,
            u"    - ただし、Timerコントロールを使用して5、6秒後にFormの画面が表示されるようにしています。"_s,
        });
}

fw::Lines lineText()
{
    // The description opens with the syntax, optional parts in square brackets, and then says what
    // the method does. The texts for PSet, Show, TextHeight and TextWidth begin with their syntax
    // too.
    return fw::drawingExplanation(u"Line"_s,
                                  {
                                      u"  　- Line [Step] (x1, y1) [Step] - (x2, y2), [color], [B][F]"_s,
                                      u"  　- オブジェクトに線または四角形を描画します。"_s,
                                  },
                                  {clickRuns(u"Line"_s)}, {u"    - Formに直線が表示されます。"_s});
}

fw::Lines moveText()
{
    // The four cases appear twice, once as steps and once as checks, and both lists must keep the
    // same numbers: X, Y, both, reset. The first click goes to the values entered and later ones
    // add the step: with left 10 and an X step of 10, the window stands at 10, then 20, then 30.
    return {
        u"1.[Moveの説明と主要ポイント]"_s,
        u"  　- コントロールのMoveメソッドを実行します。"_s,
        u"2.[操作手順]"_s,
        u"  (1) [X軸方向] の場合:FormあるいはラベルFormをクリックします。"_s,
        u"  (2) [Y軸方向] の場合:FormあるいはラベルFormをクリックします。"_s,
        u"  (3) [XおよびY軸方向] の場合:FormあるいはラベルFormをクリックします。"_s,
        u"  (4) [リセット] の場合:FormあるいはラベルFormをクリックします。"_s,
        u"3.[確認方法]"_s,
        u"    - 最初のクリックで、Formはleft,top,width,heightの設定値に移動します。"_s,
        u"  (1) [X軸方向] の場合:X 増加分ずつ移動します。"_s,
        u"  (2) [Y軸方向] の場合:Y 増加分ずつ移動します。"_s,
        u"  (3) [XおよびY軸方向] の場合:X 増加分およびY 増加分ずつ移動します。"_s,
        u"  (4) [リセット] の場合:Formは初期状態に戻ります。"_s,
    };
}

fw::Lines oleDragText()
{
    // There are no numbered cases, since a click does nothing but start the drag. For the details
    // the last line sends the reader to the demonstration of the Form's events.
    return {
        u"1.[OLEDragの説明と主要ポイント]"_s,
        u" 　- コントロールのOLEDragメソッドを実行します。"_s,
        u"2.[操作手順]"_s,
        u"   - FormあるいはラベルFormをクリックします。"_s,
        u"3.[確認方法]"_s,
        u"   - クリックするとOLEDragが開始されます。"_s,
        u"   - 詳しくは「Form のイベントのトワリス」で試してください。"_s,
    };
}

fw::Lines paintPictureText()
{
    return fw::drawingExplanation(u"PaintPicture"_s, {fw::paintPictureDescription()}, {clickRuns(u"PaintPicture"_s)},
                                  {u"    - 作者があらかじめ組み込んでおいた絵がFormに表示されます。"_s});
}

fw::Lines pointText()
{
    // The click sentence is appended to the shared steps for entering the point, so it comes last:
    // the coordinates have to be in their boxes before the click reads the colour.
    return fw::drawingExplanation(u"Point"_s, fw::pointDescription({}), fw::enterPointSteps() << clickRuns(u"Point"_s),
                                  {u"    - 入力したX座標、Y座標におけるFormの色(RGB)値が表示されます。"_s});
}

fw::Lines popupMenuText()
{
    // clickRuns() would be wrong here, as it speaks of the left button and this menu opens with
    // the right one.
    return fw::drawingExplanation(
        u"PopupMenu"_s, {u"  　- 現在のマウスの位置または指定された座標にショートカット メニューを表示します。"_s},
        {u"    - マウスの右のボタンをクリックします。"_s}, {u"    - ショートカット メニューの表示を確認します。"_s});
}

fw::Lines printFormText()
{
    return fw::drawingExplanation(
        u"PrintForm"_s,
        {
            u"  　- Form オブジェクトのビット単位のイメージをプリンタに送ります。"_s,
            u"  　- Form オブジェクト上に表示されているすべてのオブジェクトとビットマップを印刷します。"_s,
            u"  　- 実行時に Form オブジェクトに追加されたピクチャが描画されたときに AutoRedraw プロパティが真 (True) になっている場合は、そのピクチャを印刷します。"_s,
        },
        {clickRuns(u"PrintForm"_s)}, {u"    - Formが印刷されます。"_s});
}

fw::Lines pSetText()
{
    // The random place named in the checks matches pSetMethod(), which scales Rnd() by the
    // window's width and height. This line must change if the demonstration ever takes its point
    // from elsewhere.
    return fw::drawingExplanation(u"PSet"_s,
                                  {
                                      u"  　- PSet [Step] (x, y), [color]"_s,
                                      fw::pSetDescription(),
                                      u"    - X座標を入力します。"_s,
                                      u"    - Y座標を入力します。"_s,
                                      u"    - colorを入力します。"_s,
                                  },
                                  {clickRuns(u"PSet"_s)},
                                  {
                                      u"    - Formを左クリックするたびに、Formに点が描画されます。"_s,
                                      u"    - 今回は、ランダムな位置に点を描画しています。"_s,
                                  });
}

fw::Lines refreshText()
{
    // The click sentence follows both cases because the same click starts either of them. The
    // count of 1000 is plain text too and must agree with the demonstration.
    return {
        u"1.[Refreshの説明と主要ポイント]"_s,
        u"  　- コントロールを強制的に更新します。"_s,
        u"2.[操作手順]"_s,
        u"    - あらかじめ、Excelが画面の半分ほどの大きさで開くように設定しておきます。"_s,
        u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        u"    - カウント欄に時間の経過が表示されます。"_s,
        u"  (1) [Refresh使用] の場合。"_s,
        u"    - カウント1000でFormをRefreshします。"_s,
        u"  (2) [Refresh未使用] の場合。"_s,
        u"    - Refreshメソッドを使用しません。"_s,
        clickRuns(u"Refresh"_s),
        u"3.[確認方法]"_s,
        u"    - Excelが前面に表示されるようすを比較確認します。"_s,
    };
}

fw::Lines scaleText()
{
    return fw::drawingExplanation(u"Scale"_s, fw::scaleDescription({}), {clickRuns(u"Scale"_s)},
                                  {u"    - Formに目盛りが描画されます。"_s});
}

fw::Lines scaleXText()
{
    // Resizing comes before the click because scaleXMethod() reads the window's width again at
    // each run; the boxes then show the new width in every unit.
    return fw::drawingExplanation(u"ScaleX"_s, fw::scaleXDescription({}),
                                  {
                                      u"    - あらかじめマウスでFormの幅を変えておきます。"_s,
                                      clickRuns(u"ScaleX"_s),
                                  },
                                  {u"    - 各テキストボックスにScaleXの値が表示されます。"_s});
}

fw::Lines scaleYText()
{
    // As for ScaleX, but with the height, which is also read at each run.
    return fw::drawingExplanation(u"ScaleY"_s, fw::scaleYDescription({}),
                                  {
                                      u"    - あらかじめマウスでFormの高さを変えておきます。"_s,
                                      clickRuns(u"ScaleY"_s),
                                  },
                                  {u"    - 各テキストボックスにScaleYの値が表示されます。"_s});
}

fw::Lines setFocusText()
{
    return {
        u"1.[SetFocusの説明と主要ポイント]"_s,
        u"  　- コントロールあるいはフォームにフォーカスを移します。"_s,
        u"2.[操作手順]"_s,
        clickRuns(u"SetFocus"_s),
        u"3.[確認方法]"_s,
        u"    - SetFocusを実行すると、フォーカスがForm1に移ります。"_s,
    };
}

fw::Lines showText()
{
    // The checks describe a round trip: Show leads from the lesson window to Form2, and Show used
    // there leads back.
    return fw::drawingExplanation(
        u"Show"_s,
        {
            u"  　- Show style, ownerform"_s,
            u"  　- オブジェクトを表示します。"_s,
            u"  　- style 省略可能です。フォームがモーダルかまたはモードレスかを示す整数を指定します。"_s,
            u"  　- ownerform 省略可能です。表示されたフォームを所有するコンポーネントを指定する文字列式を設定します。"_s,
        },
        {
            u"    - styleを入力します。"_s,
            u"    - ownerformを入力します。"_s,
            clickRuns(u"Show"_s),
        },
        {
            u"    - Showを実行すると、Form2に移ります。"_s,
            u"    - Form2でShowを実行すると、Formに戻ります。"_s,
        });
}

fw::Lines textHeightText()
{
    // Selecting the method already fills both boxes, the string box with the method's name. That
    // is why the check can promise the word TextHeight, which holds as long as the user enters no
    // other string.
    return fw::drawingExplanation(
        u"TextHeight"_s,
        {
            u"  　- TextHeight(string)"_s,
            fw::textHeightDescription(),
            u"  　- string 必ず指定します。テキストの高さを決める文字列への参照を表す文字列式をかっこで囲んで指定します。"_s,
        },
        {
            u"    - 文字列を入力します。"_s,
            u"    - Font.Sizeを入力します。"_s,
            clickRuns(u"TextHeight"_s),
        },
        {u"    - TextHeightを実行すると、Formに文字列TextHeightが表示されます。"_s});
}

fw::Lines textWidthText()
{
    // Built like the text for TextHeight, and the same holds for the word TextWidth in the check.
    return fw::drawingExplanation(
        u"TextWidth"_s,
        {
            u"  　- TextWidth(string)"_s,
            fw::textWidthDescription(),
            u"  　- string 必ず指定します。テキストの幅を決める文字列への参照を表す文字列式をかっこで囲んで指定します。"_s,
        },
        {
            u"    - 文字列を入力します。"_s,
            u"    - Font.Sizeを入力します。"_s,
            clickRuns(u"TextWidth"_s),
        },
        {u"    - TextWidthを実行すると、Formに文字列TextWidthが表示されます。"_s});
}

fw::Lines whatsThisModeText()
{
    // The step is written out in full, as clickRuns() knows only the click: here the menu item F11
    // also starts the mode, through its own handler in FormLesson. The help file it draws on is
    // set in InitDemoTargets().
    return {
        u"1.[WhatsThisModeの説明と主要ポイント]"_s,
        u"  　- ヘルプ ファイルから選択されたトピックを、Windows 95 ヘルプのコンテキスト ヘルプを使用して表示します。"_s,
        u"2.[操作手順]"_s,
        u"    - FormあるいはラベルFormを左クリックするか、メニューの(Formの使用法11)をクリックすると[WhatsThisMode メソッド]が実行されます。"_s,
        u"    - コマンドを実行すると、トピックが表示されます。"_s,
        u"3.[確認方法]"_s,
        u"    - このモードのままマウス ポインタを動かし、左下の表示欄をクリックすると、トピックが表示されます。"_s,
        u"    - トピックの内容は、この例とは関係ありません。"_s,
    };
}

fw::Lines zOrderText()
{
    // Form2 appears on selection, before any click, since the order of windows can be seen only
    // with a second one. Case (1) passes 0 for the front and case (2) passes 1 for the back, so
    // the case numbers are one higher than the positions.
    return {
        u"1.[ZOrderの説明と主要ポイント]"_s,
        u"  　- フォームを、ほかのウィンドウの最前面または最背面に配置します。"_s,
        u"2.[操作手順]"_s,
        u"    - ZOrderを選択すると、Form2が表示されます。"_s,
        clickRuns(u"ZOrder"_s),
        u"3.[確認方法]"_s,
        u"  (1) [ZOrder 0] の場合:position が 0 に設定されています。"_s,
        u"    - 実行すると、Form1とForm2のうち選択したフォームが最前面に移動します。"_s,
        u"  (2) [ZOrder 1] の場合:position が 1 に設定されています。"_s,
        u"    - 実行すると、選択したフォームが最背面に移動します。"_s,
    };
}

} // namespace lessons::form
