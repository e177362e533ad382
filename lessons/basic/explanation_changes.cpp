/*
 * Changes three explanations in the given book in place; the Refresh range ends at the book's own
 * line count.
 */
#include "explanation_changes.h"

#include "text_variants.h"

namespace lessons {

void applyFrameExplanations(fw::TextBook& book)
{
    fw::nameControlsInMoveStep3(book);
    fw::spaceControlNameInOLEDragHint(book);
    fw::deepenRefreshLines(book, 4, int(book.methodLines(QStringLiteral("Refresh")).size()));
}

} // namespace lessons
