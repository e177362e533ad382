#include "runtime/controls/drop_down.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStylePainter>
#include <algorithm>
#include <utility>

namespace rt {
namespace {

constexpr int kLabelMargins = 10; // pixels before, between and after icon and text

} // namespace

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(8);
}

QLineEdit* DropDown::addEditArea()
{
    // What setEditable() would do, less the popup that it makes at once and the completion list
    // that Qt gives a line edit that has none: this box completes nothing.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(new QCompleter(edit)); // a stand-in, which the line edit deletes
    setLineEdit(edit);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(NoInsert);
    lineEdit()->setAcceptDrops(false);
    // On Enter, and on losing the focus, Qt would choose the item that reads like the text.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    return lineEdit();
}

void DropDown::addEditAreaOnFocus(std::function<void(QLineEdit*)> added) { editAreaAdded_ = std::move(added); }

QLineEdit* DropDown::editArea()
{
    if (const auto added = std::exchange(editAreaAdded_, nullptr))
        added(addEditArea());
    return lineEdit();
}

void DropDown::focusInEvent(QFocusEvent* event)
{
    editArea();
    QComboBox::focusInEvent(event);
}

QSize DropDown::sizeHint() const
{
    sizeHinted_ = true;
    return QComboBox::sizeHint();
}

// Qt makes the list's popup when the box first changes its font, which every box does as it is
// made, and most boxes never open. A popup made later takes the box's font by itself: until then
// a new font only needs the box's size hint forgotten, and none was asked for yet.
void DropDown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !sizeHinted_ && !findChild<QAbstractItemView*>())
        QWidget::changeEvent(event);
    else
        QComboBox::changeEvent(event);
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

// Without an edit area the style would show the chosen item on the button's colour, not the list's,
// and with the focus its highlight would hide that colour altogether.
void DropDown::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect plain = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (hasFocus()) {
        const int labelWidth = iconSize().width() + fontMetrics().horizontalAdvance(currentText()) + kLabelMargins;
        plain.adjust(std::min(labelWidth, plain.width()), 0, 0, 0);
    } else {
        painter.setPen(palette().text().color());
    }
    painter.fillRect(plain, palette().base());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// A wheel turned while the pointer merely passes over the control is no choice.
void DropDown::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
}

} // namespace rt
