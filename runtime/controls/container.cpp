#include "runtime/controls/container.h"

#include <algorithm>
#include <cmath>

namespace rt {

QRect Container::toPixelRect(float left, float top, float width, float height) const
{
    const QPointF a = toPixels({left, top});
    const QPointF b = toPixels({double(left) + double(width), double(top) + double(height)});
    const int x1 = int(std::lround(a.x())), y1 = int(std::lround(a.y()));
    const int x2 = int(std::lround(b.x())), y2 = int(std::lround(b.y()));
    return QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
}

} // namespace rt
