/*
 * Returns the shared opening lines of a Refresh explanation. They stop inside section 3, after its
 * general notes, so a caller has to append the numbered cases (1) and (2) to complete the text.
 */
#include "spreadsheet_refresh_text.h"

namespace lessons {

fw::Lines spreadsheetRefreshOpening()
{
    return {
        QStringLiteral("1.[Refreshの説明と主要ポイント]"),
        QStringLiteral("  　- コントロールを強制的に更新します。"),
        QStringLiteral("2.[操作手順]"),
        QStringLiteral("    - メソッドは[使用するイベント]の各イベントによりスタートします。"),
        QStringLiteral("  (1) [Refresh使用] の場合。"),
        QStringLiteral("  (2) [Refresh未使用] の場合。"),
        QStringLiteral("3.[確認方法]"),
        QStringLiteral("    - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"),
        QStringLiteral("    - カウント数の欄に時間の経過を表示します。"),
    };
}

} // namespace lessons
