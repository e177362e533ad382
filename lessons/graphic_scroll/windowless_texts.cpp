#include "lessons/graphic_scroll/windowless_texts.h"

#include "framework/common_texts.h"

namespace lessons {

// These controls raise no events, so there is no lesson on their events to point to.
fw::Lines windowlessAboutText()
{
    return fw::replaced(fw::aboutText(), {{19, u"   - 「{control}のプロパティのトワリス」"_s}});
}

fw::Lines lineRefreshText()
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
        u"   - カウンターがスタートしたときにコントロールのBackColorを変更します。"_s,
        u" (1) Refresh使用 の場合。"_s,
        u"   - {targetsComma}の各コントロールにカウント数1000のとき,Refreshメソッドを実行します。"_s,
        u"   　その時点での変化を確認します。"_s,
        u" (2) Refresh未使用 の場合。"_s,
        u"   - {targetsComma}の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"_s,
        u"   　(1)の場合の変化を比較確認します。"_s,
    };
}

} // namespace lessons
