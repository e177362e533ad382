#include "runtime/controls/drop_down.h"

#include <QAbstractItemView>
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
    setEditable(true);
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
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
