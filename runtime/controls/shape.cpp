/*
 * Draws a rectangle or square on its container's painter, with no widget of its own. Each setter
 * stores its value and invalidates; paint reads the values afresh and takes its box from
 * paintedArea.
 */
#include "runtime/controls/shape.h"

#include <QPainter>
#include <algorithm>

namespace rt {

Shape::Shape(Container& parent, const QString& name, int index) : WindowlessControl(parent, name, index)
{
    setBackColor(0x80000005);
}

void Shape::setShape(int kind)
{
    shape_ = kind;
    invalidate();
}
void Shape::setBackStyle(int style)
{
    backStyle_ = style;
    invalidate();
}
void Shape::setBorderColor(Color c)
{
    borderColor_ = c;
    invalidate();
}
void Shape::setBorderWidth(int pixels)
{
    borderWidth_ = std::max(0, pixels);
    invalidate();
}

QRect Shape::paintedArea() const
{
    QRect box = Parent().toPixelRect(Left(), Top(), Width(), Height());
    if (shape_ == vbShapeSquare) {
        // Square on the screen, whatever the container's units: the smaller side, centred.
        const int side = std::min(box.width(), box.height());
        // A box of 100 by 60 gives a side of 60, moved 20 pixels to the right.
        box = QRect(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
    }
    return box;
}

void Shape::paint(QPainter& painter)
{
    const QRect outer = paintedArea();
    // Half the box is the limit, so that opposite sides never overlap: width 10 on a box of 100 by
    // 12 becomes 6.
    const int b = std::min({borderWidth_, outer.width() / 2, outer.height() / 2});
    const QRect inner = outer.adjusted(b, b, -b, -b);
    if (backStyle_ == vbOpaque)
        painter.fillRect(inner, toQColor(shownBackColor()));
    if (b == 0)
        return;
    // The border lies inside the box, b pixels wide.
    const QColor border = toQColor(borderColor_);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), b), border);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), b), border);
    // The sides span only the inner height, as the strips above and below cover the corners.
    painter.fillRect(QRect(outer.left(), inner.top(), b, inner.height()), border);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), b, inner.height()), border);
}

} // namespace rt
