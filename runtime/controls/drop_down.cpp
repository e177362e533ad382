#include "runtime/controls/drop_down.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace rt {

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(8);
}

QLineEdit* DropDown::addEditArea()
{
    setEditable(true);
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    lineEdit()->setAcceptDrops(false);
    // On Enter, and on losing the focus, Qt would choose the item that reads like the text.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    return lineEdit();
}

// The choice's handler may hold the event loop for seconds: the list's picture must not stay on
// the window meanwhile.
void DropDown::hidePopup()
{
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen)
        window()->repaint();
}

// A wheel turned while the pointer merely passes over the control is no choice.
void DropDown::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
}

} // namespace rt
