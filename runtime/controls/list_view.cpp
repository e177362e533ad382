#include "runtime/controls/list_view.h"

#include <QMouseEvent>
#include <QStylePainter>
#include <utility>

namespace rt {

ListView::ListView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true); // a long list is laid out without measuring every item
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
}

// Qt marks the focus on an item: an empty list marks the place of its first.
void ListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!hasFocus() || model()->rowCount() > 0)
        return;
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.rect = QRect(0, 0, viewport()->width(), fontMetrics().height());
    mark.backgroundColor = palette().base().color();
    QStylePainter(viewport(), this).drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}

// Only the left button chooses.
QModelIndex ListView::itemUnder(const QMouseEvent& event) const
{
    return event.button() == Qt::LeftButton ? indexAt(event.position().toPoint()) : QModelIndex();
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    if (itemUnder(*event).isValid()) {
        pressedOnItem_ = true;
        QListView::mousePressEvent(event);
    }
}

// The second press of a double click opens, or does nothing: it is no second choice, even where
// the first one's handler has moved the items under the pointer.
void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const QModelIndex item = itemUnder(*event); opened && item.isValid())
        opened(item.row());
}

void ListView::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedOnItem_)
        QListView::mouseMoveEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !std::exchange(pressedOnItem_, false))
        return;
    QListView::mouseReleaseEvent(event);
    if (chosen)
        chosen();
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex before = selectedItem();
    const bool confirms =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (confirms)
        setCurrentIndex(currentIndex());
    else
        QListView::keyPressEvent(event);
    if (const QModelIndex after = selectedItem(); chosen && after.isValid() && (confirms || after != before))
        chosen();
}

// The focus rests on the first item without selecting it; the first arrow key must not skip it.
QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const bool byOne = action == MoveUp || action == MoveDown || action == MoveHome;
    if (!byOne || selectedItem().isValid())
        return QListView::moveCursor(action, modifiers);
    const QModelIndex first = model()->index(0, 0);
    setCurrentIndex(first);
    return first;
}

// Qt would let the Ctrl key take the selection away, or leave it behind the cursor.
QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const bool release = event && event->type() == QEvent::MouseButtonRelease;
    return index.isValid() && !release ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

// Qt would select a neighbour of the selected item, which the learner never chose.
void ListView::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (const int row = currentIndex().row(); row >= first && row <= last)
        selectionModel()->clear();
    QListView::rowsAboutToBeRemoved(parent, first, last);
}

} // namespace rt
