/*
 * Rewrites lines of a TextBook found by method name and number, so each change relies on the line
 * order of that method's text.
 */
#include "text_variants.h"

namespace fw {

void nameControlsInMoveStep3(TextBook& book)
{
    book.replaceLine(QStringLiteral("Move"), 6,
                     QStringLiteral("  (3) [XおよびY軸方向] の場合:各コントロールか各ラベル{targets}をクリックします。"));
}

void spaceControlNameInOLEDragHint(TextBook& book)
{
    book.replaceLine(QStringLiteral("OLEDrag"), 7,
                     QStringLiteral("   - さらに詳しくは、「{control} のイベントのトワリス」をお試しください。"));
}

void deepenRefreshLines(TextBook& book, int first, int last)
{
    const QString refresh = QStringLiteral("Refresh");
    const Lines lines = book.methodLines(refresh);
    // Numbers start at 1, so `first` must be at least 1; a `last` past the end stops at the final
    // line.
    for (int line = first; line <= last && line <= lines.size(); ++line) {
        const QString& text = lines.at(line - 1);
        if (text.startsWith(u"2.[") || text.startsWith(u"3.["))
            continue;
        book.replaceLine(refresh, line, u' ' + text);
    }
}

} // namespace fw
