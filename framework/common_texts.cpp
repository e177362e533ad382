// Each line is kept exactly: leading blanks, ideographic spaces (U+3000),
// full-width letters and the half-width full stop (U+FF61) are part of the text.
#include "framework/common_texts.h"

namespace fw {

// The footer has its placeholder filled here. The other texts are handed out with theirs still in
// braces, to be filled by whoever shows them.
QString footerText() { return fillPlaceholders(u" 　Ｚｅｌｖａ-ソフト　ホームアドレス　=  {homeAddress}", {}); }

// Names no control itself: {control} stands wherever a lesson's control belongs, so one text
// serves them all. A placeholder must keep its exact spelling and braces, or it would be shown as
// it stands.
Lines aboutText()
{
    return {
        u"[{control}のメソッドのトワリス]について"_s,
        u"   - この製品の目的は、Microsoft社のVisualBasicの理解を進めることにあります。"_s,
        u"   - この製品は、Microsoft社のVisualBasic及びMSDNライブラリーの理解を進めることを目的にしています。"_s,
        u"   - この製品の開発にあたり、Microsoft社のMSDNライブラリーを参照しています。"_s,
        u"   - 新VisualBasic入門(ソフトバンク社刊)等、たくさん市販されているの書物の補助としてご利用ください。"_s,
        u"   - この製品の開発環境は、[Visual Basic6.0 Enterprise Edition]にて行われています。"_s,
        u"   - またOSは、Windows98にて行われています。"_s,
        u"[1.各メソッドの説明と主要ポイント]について"_s,
        u"   - メソッドの使用する状況について説明しています。"_s,
        u"[2.操作手順]について"_s,
        u"   - キーあるいはスイッチの操作順について説明しています。"_s,
        u"[3.確認方法]について"_s,
        u"   - 使用されたメソッドの結果を確認する方法についての説明しています。"_s,
        u"   - その他の重要ポイントを列挙します(有る時)。"_s,
        u"(注1)[動作の実行のスタート]について"_s,
        u"   - [メソッドの項目]のオプションを選択しそれぞれの動作を実行し、機能を実感してください。"_s,
        u"(注2)「リセット」キーは必ずしも全てを初期設定するものでは有りません"_s,
        u"(注3)以下の製品を、ともに参照して下さい。"_s,
        u"   - 「{control}のイベントのトワリス」「{control}のプロパティのトワリス」"_s,
        u"(注4)動作中、[メソッドの項目]のフレームをクリックするとこの項が表示されます。"_s,
        u"(注5)これらソフトの 入手先サイトは {homeAddress} です。"_s,
        u"(注6)この製品ソフトは、今後改良のため予告なく変更されることがあります。"_s,
    };
}

// The steps (1) and (2) follow the order of the usage captions in dragMethod; a change to one
// needs the same change in the other.
Lines dragText()
{
    return {
        u"1.[Dragの説明と主要ポイント]"_s,
        u"    - コントロールのドラッグ操作を開始、終了、またはキャンセルします。"_s,
        u"2.[操作手順]"_s,
        u"  (1) [Dragのみ] の場合:各コントロールか各ラベル{targets}をクリックします。"_s,
        u"  (2) [DragDrop] の場合:各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法]"_s,
        u"  (1) [Dragのみ] の場合:Dragのみをします。"_s,
        u"  (2) [DragDrop] の場合:Drag操作の後DragDropをします。"_s,
    };
}

// Steps (1) to (4) stand for the usages 1 to 4 of moveMethod, in the same order. The variant below
// addresses a line of this text by its number, so adding or removing a line above step (3) means
// changing that number too.
Lines moveText()
{
    return {
        u"1.[Moveの説明と主要ポイント]"_s,
        u"  　- コントロールのMoveメソッドを実行します。"_s,
        u"2.[操作手順]"_s,
        u"  (1) [X軸方向] の場合:各コントロールか各ラベル{targets}をクリックします。"_s,
        u"  (2) [Y軸方向] の場合:各コントロールか各ラベル{targets}をクリックします。"_s,
        u"  (3) [XおよびY軸方向] の場合:各ラベル{targets}をクリックします。"_s,
        u"  (4) [リセット] の場合:各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法]"_s,
        u"    - 各コントロールは,最初のクリックで、left,top,width,height,の設定値に移動します。"_s,
        u"  (1) [X軸方向] の場合:移動後 X 増加分 づつ移動します。"_s,
        u"  (2) [Y軸方向] の場合:移動後 Y 増加分 づつ移動します。"_s,
        u"  (3) [XおよびY軸方向] の場合:移動後 X 増加分 および Y 増加分 づつ移動します。"_s,
        u"  (4) [リセット] の場合:それぞれのコントロール{targets}が初期設定の状態になります。"_s,
    };
}

// The 6 counts lines from 1: heading, description, heading, then steps (1), (2) and (3). Counted
// from 0 it would hit step (4) instead. The list is built anew on each call, so moveText itself
// stays as it is.
Lines moveTextNamingControls()
{
    return replaced(moveText(),
                    {{6, u"  (3) [XおよびY軸方向] の場合:各コントロールか各ラベル{targets}をクリックします。"_s}});
}

// The last line sends the learner on to another product and names the control in {control}; the
// variant below differs from this text in that line alone.
Lines oleDragText()
{
    return {
        u"1.[OLEDragの説明と主要ポイント]"_s,
        u" 　- コントロールのOLEDragメソッドを実行します。"_s,
        u"2.[操作手順]"_s,
        u"   - 各コントロールか各ラベル{targets}をクリックします。"_s,
        u"3.[確認方法]"_s,
        u"   - クリックするとOLEDragがスタートします。"_s,
        u"   - さらに詳しくは、「{control}のイベントのトワリス」をお試しください。"_s,
    };
}

Lines oleDragTextSpaced()
{
    return replaced(oleDragText(),
                    {{7, u"   - さらに詳しくは、「{control} のイベントのトワリス」をお試しください。"_s}});
}

// The counts 1000 and 2000 are written into the text, not taken from the code. They agree with the
// default split in RefreshValues and with the end of countAcrossRefresh; a lesson that refreshes
// at another count, such as 500, needs an explanation of its own.
Lines refreshText()
{
    return {
        u"1.[Refreshの説明と主要ポイント]"_s,
        u"  　- コントロールを強制的に更新します。"_s,
        u"2.[操作手順]"_s,
        u"   - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        u" (1) [Refresh使用] の場合。"_s,
        u" (2) [Refresh未使用] の場合。"_s,
        u"3.[確認方法]"_s,
        u"   - カウント数の欄に時間の経過を表示します。"_s,
        u"   - カウンターがスタートしたときにコントロールのBackColorを変更します。"_s,
        u" (1) Refresh使用 の場合。"_s,
        u"   - {targetsComma}の各コントロールにカウント数1000のとき,Refreshメソッドを実行します。"_s,
        u"   　その時点での変化を確認します。"_s,
        u" (2) Refresh未使用 の場合。"_s,
        u"   - {targetsComma}の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"_s,
        u"   　(1)の場合の変化を比較確認します。"_s,
    };
}

Lines refreshTextIndented()
{
    return {
        u"1.[Refreshの説明と主要ポイント]"_s,
        u"  　- コントロールを強制的に更新します。"_s,
        u"2.[操作手順]"_s,
        u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        u"  (1) [Refresh使用] の場合。"_s,
        u"  (2) [Refresh未使用] の場合。"_s,
        u"3.[確認方法]"_s,
        u"    - カウント数の欄に時間の経過を表示します。"_s,
        u"    - カウンターがスタートしたときにコントロールのBackColorを変更します。"_s,
        u"  (1) Refresh使用 の場合。"_s,
        u"    - {targetsComma}の各コントロールにカウント数1000のとき,Refreshメソッドを実行します。"_s,
        u"    　その時点での変化を確認します。"_s,
        u"  (2) Refresh未使用 の場合。"_s,
        u"    - {targetsComma}の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"_s,
        u"    　(1)の場合の変化を比較確認します。"_s,
    };
}

// Uses two forms of the target names: {targets} in the step that tells where to click,
// {targetsComma} in the sentence about the result. They are separate placeholders and both must be
// filled.
Lines setFocusText()
{
    return {
        u"1.[SetFocusの説明と主要ポイント]"_s,
        u"  　- コントロールあるいはフォームにフォーカスを移します。"_s,
        u"2.[操作手順]"_s,
        u"    - 各コントロールか各ラベル{targets}をクリックするとSetFocusメソッドが実行されます。"_s,
        u"3.[確認方法]"_s,
        u"  (1) [フォーカス] の場合。"_s,
        u"    - SetFocusメソッドを実行すると{targetsComma}の各コントロールにフォーカスが移動します。"_s,
    };
}

// Gives no numbered cases, as showWhatsThisMethod has a single usage.
Lines showWhatsThisText()
{
    return {
        u"1.[ShowWhatsThisの説明と主要ポイント]"_s,
        u"  　- ヘルプ ファイルから選択されたトピックを、Windows 95 ヘルプのコンテキスト ヘルプを使用して表示します。"_s,
        u"2.[操作手順]"_s,
        u"    - 各コントロールか各ラベル{targets}をクリックするとShowWhatsThisメソッドが実行されます。"_s,
        u"3.[確認方法]"_s,
        u"    - コマンドを実行するとトピックが表示されます。"_s,
        // The half-width full stop and the blank after it are the text's own.
        u"    - ただし、ここでのトピックの内容は、今回の例と何の関連もありません｡ "_s,
    };
}

// No description line: the steps begin at line 2.
Lines zOrderText()
{
    // The positions 0 and 1 named here are the arguments that zOrderMethod passes for usages 1 and
    // 2. The first step says that the targets already lie on top of each other, which holds for a
    // lesson that keeps the default stack or whose targets overlap anyway.
    return {
        u"1.[ZOrderの説明と主要ポイント]"_s,
        u"2.[操作手順]"_s,
        u"    - まず、[ZOrderDrag]を選択すると各コントロール{targets}が重ねられています。"_s,
        u"    - 各コントロールか各ラベル{targets}をクリックするとZOrderメソッドが実行されます。"_s,
        u"3.[確認方法]"_s,
        u"  (1) [ZOrder 0] の場合:position が 0 に設定されています。"_s,
        u"    - イベントを実行すると{targetsComma}の選択されたコントロール画面は前面へ移動します。"_s,
        u"  (2) [ZOrder 1] の場合:position が 1 に設定されています。"_s,
        u"    - イベントを実行すると{targetsComma}の選択されたコントロール画面は後方へ移動します。"_s,
    };
}

Lines zOrderTextDescribed()
{
    Lines lines = zOrderText();
    lines.insert(1, u"  　- コントロールあるいはフォームを、重なりの最前面または最背面に配置します。"_s);
    return lines;
}

} // namespace fw
