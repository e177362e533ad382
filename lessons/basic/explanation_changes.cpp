#include "explanation_changes.h"

namespace lessons {

void nameControlsInMoveStep3(fw::TextBook& book)
{
    book.replaceLine(QStringLiteral("Move"), 6,
                     QStringLiteral("  (3) [XおよびY軸方向] の場合:各コントロールか各ラベル{targets}をクリックします。"));
}

void spaceControlNameInOLEDragHint(fw::TextBook& book)
{
    book.replaceLine(QStringLiteral("OLEDrag"), 7,
                     QStringLiteral("   - さらに詳しくは、「{control} のイベントのトワリス」をお試しください。"));
}

void applyFrameExplanations(fw::TextBook& book)
{
    nameControlsInMoveStep3(book);
    spaceControlNameInOLEDragHint(book);

    const QString refresh = QStringLiteral("Refresh");
    const fw::Lines lines = book.methodLines(refresh);
    for (int line = 4; line <= lines.size(); ++line) {
        const QString& text = lines.at(line - 1);
        if (text.startsWith(u"3.["))
            continue;  // the section heading keeps its place
        book.replaceLine(refresh, line, u' ' + text);
    }
}

} // namespace lessons
