/*
 * Supplies the scroll-bar lessons' own texts, either by replacing a line of a framework text or as
 * a complete list. The {targetsComma} placeholders are returned unfilled, so one wording does not
 * tie the text to particular bar names.
 */
#include "lessons/graphic_scroll/scrollbar_texts.h"

#include "framework/common_texts.h"

namespace lessons {

fw::Lines hScrollBarAboutText()
{
    // The line is replaced by its number, 13, so adding or removing a line before it in the
    // framework's text means changing the number here.
    return fw::replaced(fw::aboutText(),
                        {{13, u"   - 使用されたメソッドの結果を確認する方法についての説明をしています。"_s}});
}

fw::Lines hScrollBarRefreshText()
{
    // The horizontal text describes writing to the bars at counts 0, 1000 and 2000, with the
    // results shown as they come or only after counting ends.
    return {
        u"1.[Refreshの説明と主要ポイント]"_s,
        u"  　- コントロールを強制的に更新します。"_s,
        u"2.[操作手順]"_s,
        u"    - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        u"  (1) [Refresh使用] の場合。"_s,
        u"  (2) [Refresh未使用] の場合。"_s,
        u"3.[確認方法]"_s,
        u"    - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"_s,
        u"    - カウント数の欄に時間の経過を表示します。"_s,
        u"  (1) Refresh使用 の場合。"_s,
        u"    - {targetsComma}の各コントロールにカウント数0,1000,2000ごとに"_s,
        u"    - {targetsComma}の各コントロールに書き込まれた内容をRefreshメソッドを使用し表示します。。"_s,
        u"  (2) Refresh未使用 の場合。"_s,
        u"    - {targetsComma}の各コントロールにカウント数0,1000,2000ごとに"_s,
        u"    - {targetsComma}の各コントロールに書き込まれた内容をRefreshメソッドを使用していないので、カウント終了後に表示されます。"_s,
    };
}

fw::Lines vScrollBarRefreshText()
{
    // The vertical text describes a single Refresh at count 500, against none until 2000. The
    // opening lines are a separate copy with narrower indents, so an edit to the horizontal text
    // does not reach them.
    return {
        u"1.[Refreshの説明と主要ポイント]"_s,
        u" 　- コントロールを強制的に更新します。"_s,
        u"2.[操作手順]"_s,
        u"   - メソッドは[使用するイベント]の各イベントによりスタートします。"_s,
        u" (1) [Refresh使用] の場合。"_s,
        u" (2) [Refresh未使用] の場合。"_s,
        u"3.[確認方法]"_s,
        u"   - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"_s,
        u"   - カウント数の欄に時間の経過を表示します。"_s,
        u"   - カウンターがスタートしたときにコントロールのBackColorを変更します。"_s,
        u" (1) Refresh使用 の場合。"_s,
        u"   - {targetsComma}の各コントロールにカウント数500のとき,Refreshメソッドを実行します。"_s,
        u"   　その時点での変化を確認します。"_s,
        u" (2) Refresh未使用 の場合。"_s,
        u"   - {targetsComma}の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"_s,
        u"   　(1)の場合の変化を比較確認します。"_s,
    };
}

} // namespace lessons
