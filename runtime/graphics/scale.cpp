/*
 * Maps units to pixels by an origin and a number of pixels per unit on each axis. Fixed units get
 * that number from the screen's resolution, a user scale from its corners and its area. Places
 * take the origin into account, sizes do not.
 */
#include "runtime/graphics/scale.h"

#include <algorithm>

#include "runtime/graphics/screen.h"
#include "runtime/language/errors.h"

namespace rt {
namespace {

QSizeF pixelsPer(ScaleModes unit)
{
    // At 96 dots per inch a twip is 1/15 pixel, so a point is 20/15 and an inch 96 pixels.
    const QSizeF twip(1 / Screen.TwipsPerPixelX(), 1 / Screen.TwipsPerPixelY());
    switch (unit) {
    case vbTwips: return twip;
    case vbPoints: return twip * 20;
    case vbPixels: return {1, 1};
    case vbInches: return twip * 1440;
    case vbMillimeters: return twip * 1440 / 25.4;
    case vbCentimeters: return twip * 1440 / 2.54;
    case vbUser: break;
    }
    raise(ErrorNumber::InvalidCall);
}

} // namespace

CoordinateSystem::CoordinateSystem(ScaleModes mode) : mode_(mode), pixelsPerUnit_(pixelsPer(mode)) {}

CoordinateSystem::CoordinateSystem(QPointF topLeft, QPointF bottomRight, QSize area) : mode_(vbUser), topLeft_(topLeft)
{
    const QPointF span = bottomRight - topLeft;
    if (span.x() == 0 || span.y() == 0)
        raise(ErrorNumber::InvalidCall);
    // Corners (0, 100) and (200, 0) on 400 by 300 pixels give 2 across and -3 down, the minus for
    // an axis running backwards. At least one pixel is assumed, as zero would make toUnits divide
    // by zero.
    pixelsPerUnit_ = {std::max(1, area.width()) / span.x(), std::max(1, area.height()) / span.y()};
}

QPointF CoordinateSystem::toPixels(QPointF units) const
{
    const QSizeF offset = sizeToPixels({units.x() - topLeft_.x(), units.y() - topLeft_.y()});
    return {offset.width(), offset.height()};
}

QPointF CoordinateSystem::toUnits(QPointF pixels) const
{
    const QSizeF offset = sizeToUnits({pixels.x(), pixels.y()});
    return topLeft_ + QPointF(offset.width(), offset.height());
}

QSizeF CoordinateSystem::sizeToPixels(QSizeF units) const
{
    return {units.width() * pixelsPerUnit_.width(), units.height() * pixelsPerUnit_.height()};
}

QSizeF CoordinateSystem::sizeToUnits(QSizeF pixels) const
{
    return {pixels.width() / pixelsPerUnit_.width(), pixels.height() / pixelsPerUnit_.height()};
}

CoordinateSystem CoordinateSystem::refitted(QSize formerArea, QSize area) const
{
    if (mode_ != vbUser || formerArea == area)
        return *this;
    // The former area's far corner, in units, is the old bottom right. The same minimum of one
    // pixel as in the constructor gives back exactly that corner.
    return {topLeft_, toUnits(QPointF(std::max(1, formerArea.width()), std::max(1, formerArea.height()))), area};
}

} // namespace rt
