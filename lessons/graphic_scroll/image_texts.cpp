/*
 * Supplies the Image lesson's explanation of Refresh as ready-made display lines. They describe a
 * Refresh at count 500 for the first usage and none before 2000 for the second. The control names
 * are written out, so renaming an image means editing these lines too.
 */
#include "lessons/graphic_scroll/image_texts.h"

namespace lessons {

fw::Lines imageRefreshText()
{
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
        u"    - カウンターがスタートしたときにコントロールのBackColorを変更します。"_s,
        u"  (1) Refresh使用 の場合。"_s,
        u"    - Image20(0),Image20(1)の各コントロールにカウント数500のとき,Refreshメソッドを実行します。"_s,
        u"    　その時点での変化を確認します。ただし、Image10は、設定が異なるために変化しません。"_s,
        u"  (2) Refresh未使用 の場合。"_s,
        u"    - Image20(0),Image20(1)の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"_s,
        u"    　(1)の場合の変化を比較確認します。"_s,
    };
}

} // namespace lessons
