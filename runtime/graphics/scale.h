#pragma once
// The coordinate system of a form or picture box: how its units map to the pixels of its area.
#include <QPointF>
#include <QSize>
#include <QSizeF>

namespace rt {

enum ScaleModes {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

// A unit keeps the size it was given: an area that grows afterwards spans more units, unless its
// owner refits the scale to it.
class CoordinateSystem {
public:
    // A fixed unit (any mode but vbUser), with (0, 0) at the top left corner and y downwards.
    explicit CoordinateSystem(ScaleModes mode = vbTwips);
    // A user scale with these corners on an area of that many pixels. Either axis may run
    // backwards; an axis of no length is error 5.
    CoordinateSystem(QPointF topLeft, QPointF bottomRight, QSize area);

    ScaleModes mode() const { return mode_; }
    QPointF topLeft() const { return topLeft_; }

    QPointF toPixels(QPointF units) const;
    QPointF toUnits(QPointF pixels) const;
    // Lengths are signed like their axis.
    QSizeF sizeToPixels(QSizeF units) const;
    QSizeF sizeToUnits(QSizeF pixels) const;

    // A user scale stretched with its area, so that the corners keep their values; a fixed unit as it is.
    CoordinateSystem refitted(QSize formerArea, QSize area) const;

private:
    ScaleModes mode_;
    QPointF topLeft_;
    QSizeF pixelsPerUnit_;
};

} // namespace rt
