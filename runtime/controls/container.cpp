/*
 * Derives pixel geometry from the virtual toPixels alone, taking it to be a scale and an offset
 * for each axis.
 */
#include "runtime/controls/container.h"

#include <cmath>

namespace rt {

QTransform Container::unitsToPixels() const
{
    const QPointF origin = toPixels({0, 0});
    const QPointF unit = toPixels({1, 1}) - origin;
    return {unit.x(), 0, 0, unit.y(), origin.x(), origin.y()};
}

QRect Container::toPixelRect(float left, float top, float width, float height) const
{
    const QPointF a = toPixels({left, top});
    const QPointF span = toPixels({double(left) + double(width), double(top) + double(height)}) - a;
    const QPointF b = a + QPointF(std::abs(span.x()), std::abs(span.y()));
    const int x1 = int(std::lround(a.x())), y1 = int(std::lround(a.y()));
    const int x2 = int(std::lround(b.x())), y2 = int(std::lround(b.y()));
    // At one pixel per unit, left 10.4 and width 10.4 give edges 10 and 21, so 11 pixels.
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

} // namespace rt
