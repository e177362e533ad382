/*
 * Draws a line between two end points, which are kept in the container's units and turned into
 * pixels for painting and for the painted area. A setter stores its value and then calls
 * invalidate.
 */
#include "runtime/controls/line.h"

#include <QPainter>
#include <algorithm>

namespace rt {

Line::Line(Container& parent, const QString& name, int index) : WindowlessControl(parent, name, index) {}

void Line::setX1(float v)
{
    x1_ = v;
    invalidate();
}
void Line::setY1(float v)
{
    y1_ = v;
    invalidate();
}
void Line::setX2(float v)
{
    x2_ = v;
    invalidate();
}
void Line::setY2(float v)
{
    y2_ = v;
    invalidate();
}
void Line::setBorderColor(Color c)
{
    borderColor_ = c;
    invalidate();
}
void Line::setBorderWidth(int pixels)
{
    // Zero and negative widths become 1.
    borderWidth_ = std::max(1, pixels);
    invalidate();
}

void Line::convertPlace(const QTransform& oldToNew)
{
    const QLineF line = oldToNew.map(QLineF(x1_, y1_, x2_, y2_));
    x1_ = float(line.x1());
    y1_ = float(line.y1());
    x2_ = float(line.x2());
    y2_ = float(line.y2());
}

QRect Line::paintedArea() const
{
    const QPointF a = Parent().toPixels({x1_, y1_});
    const QPointF b = Parent().toPixels({x2_, y2_});
    // The ends may come in either order: normalized turns a line from (50, 40) to (10, 20) into a
    // box from (10, 20) to (50, 40).
    const QRect span = QRectF(a, b).normalized().toAlignedRect();
    // A width of 5 gives 5 / 2 + 2 = 4 pixels on each side.
    const int reach = borderWidth_ / 2 + 2; // the pen's half width and its round ends
    return span.adjusted(-reach, -reach, reach, reach);
}

void Line::paint(QPainter& painter)
{
    QPen pen(toQColor(borderColor_));
    pen.setWidth(borderWidth_);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(Parent().toPixels({x1_, y1_}), Parent().toPixels({x2_, y2_}));
}

} // namespace rt
