/*
 * Builds the explanation lines for the methods of the TextBox lesson. Shared texts from the
 * framework are the base where they fit: a function adds lines to one, swaps single lines by their
 * number, or passes in the label list. OLEDrag and Refresh have texts written out in full here.
 * The marks {targets} and {targetsComma} in these lines are left as they stand, so the caller
 * receives them unfilled.
 */
#include "lessons/text_dde/textbox_texts.h"

#include "framework/common_texts.h"
#include "framework/link_texts.h"

namespace lessons {
namespace {

// One string with commas between the labels, not a list. It is built during static initialization,
// so the link functions below must not be called from another static's initializer.
const QString kLabels = u"Label名Text10,Label名Text20(0),Label名Text20(1)"_s;

} // namespace

fw::Lines textBoxDragText()
{
    fw::Lines lines = fw::dragText();
    // The positions count from the lines of fw::dragText(), which must have at least five. The
    // order matters: once (3) is in at 5, position 6 is right behind it, so (4) follows (3). A
    // line added to or taken from the shared text moves both places.
    lines.insert(5, u"  (3) [Enabledが偽] の場合:各コントロールか各ラベル{targets}をクリックします。"_s);
    lines.insert(6, u"  (4) [自身Enabled] の場合:各コントロールか各ラベル{targets}をクリックします。"_s);
    lines
        << u"  (3) [Enabledが偽] の場合:Drag操作したそのコントロールはDragを受け付けませんDragDrop操作はフォームに対するのと同じになります。"_s
        << u"  (4) [自身Enabled] の場合:Drag操作したそのコントロールそれ以外の全てのコントロール{targets}はDragを受け付けませんDragDrop操作はフォームに対するのと同じになります。"_s;
    return lines;
}

fw::Lines textBoxLinkExecuteText() { return fw::linkExecuteText(kLabels); }

fw::Lines textBoxLinkPokeText()
{
    // The number picks the line to swap and the rest of the shared text stays, so a change to the
    // line order in the framework must be followed here. The same holds for the other calls of
    // replaced().
    return fw::replaced(
        fw::linkPokeText(kLabels),
        {{2, u"  　- DDE 通信のソース アプリケーションにテキスト ボックス {targetsComma} データを送ります。"_s}});
}

fw::Lines textBoxLinkRequestText()
{
    return fw::replaced(
        fw::linkRequestText(kLabels),
        {{2,
          u"  　- DDE 通信のソース アプリケーションからテキスト ボックス {targetsComma} コントロールの内容の更新を要求します。"_s},
         {11,
          u"    - Excelのカーソルの位置からデータが、それぞれ{targetsComma}のTextBoxに書き込まれているのを確かめます。"_s}});
}

fw::Lines textBoxLinkSendText()
{
    return fw::replaced(
        fw::linkSendText(),
        {{2,
          u"  　- DDE 通信のソース アプリケーションからピクチャ ボックス (PictureBox) コントロールに内容を送ります。"_s}});
}

fw::Lines textBoxOLEDragText()
{
    return {
        u"1.[OLEDragの説明と主要ポイント]"_s,
        u"  　- コントロールのOLEDragメソッドを実行します。"_s,
        u"2.[操作手順]"_s,
        u"    - 各コントロール{targets}をMouseDownした後、MouseUpするとOLEDragがスタートします。"_s,
        u"    - MouseDownした後、文字を選択して反転表示にした後、MouseUpするとその反転表示した文字のみがOLEDragされます。"_s,
        u"    - MouseDownした後、文字を選択せず、MouseUpすると空の状態でOLEDragされます。"_s,
        u"    - 各ラベル{targets}をクリックすると空の状態でOLEDragさる状態になります。"_s,
        u"    - フォーム左下の説明文の欄はOLEDrag、およびOLEDragDropが可能な状態に設定されています。"_s,
        u"  (1) [OLEDragのみ] の場合:OLEDragの開始のみをします。"_s,
        u"  (2) [OLEDragDrop] の場合:OLEDrag(設定値は自動)の開始およびOLEDragDrop(設定値は自動)します。"_s,
        u"3.[確認方法]"_s,
        u"    - 各コントロール{targets}及び左下の説明文の欄でMouseDownした後、文字を選択して反転表示にした後、MouseUpし、OLEDragします。"_s,
        u"  (1) [OLEDragのみ] の場合:OLEDragの開始のみをし、OLEDragDropは禁止マークがでOLEDragDropできません。"_s,
        u"  (2) [OLEDragDrop] の場合:OLEDrag　移動中のマークがでLEDrag(設定値は自動)の開始およびOLEDragDrop(設定値は自動)します。"_s,
    };
}

fw::Lines textBoxRefreshText()
{
    // The counts 0, 1000 and 2000 are plain words in this text; a change to the steps of the demo
    // has to be repeated here by hand.
    return {
        u"1.[Refreshの説明と主要ポイント]"_s,
        u"  　- コントロールを強制的に更新します。"_s,
        u"2.[操作手順]"_s,
        u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        u"  (1) [Refresh使用] の場合。"_s,
        u"  (2) [Refresh未使用] の場合。"_s,
        u"3.[確認方法]"_s,
        u" 　 - カウンターがスタートしたときにコントロールのBackColorを変更します。"_s,
        u"    - カウント数の欄に時間の経過を表示します。"_s,
        u"  (1) Refresh使用 の場合。"_s,
        u"    - {targetsComma}の各コントロールにカウント数0,1000,2000ごとに"_s,
        u"    - Textに書き込まれた内容をRefreshメソッドを使用し表示します。。"_s,
        u"  (2) Refresh未使用 の場合。"_s,
        u"    - Refreshメソッドは最後まで使用していません｡ "_s,
    };
}

fw::Lines textBoxSetFocusText()
{
    // Only the labels are named as the place to click, while the ShowWhatsThis and ZOrder texts
    // below name the controls too.
    return fw::replaced(fw::setFocusText(),
                        {{4, u"    - 各ラベル{targets}をクリックするとSetFocusメソッドが実行されます。"_s}});
}

fw::Lines textBoxShowWhatsThisText()
{
    return fw::replaced(
        fw::showWhatsThisText(),
        {{4,
          u"    - 各コントロール{targets}あるいは、各ラベル{targets}をクリックするとShowWhatsThisメソッドが実行されます。"_s}});
}

fw::Lines textBoxZOrderText()
{
    return fw::replaced(
        fw::zOrderTextDescribed(),
        {{5,
          u"    - 各コントロール{targets}あるいは、各ラベル{targets}をクリックするとZOrderメソッドが実行されます。"_s}});
}

} // namespace lessons
