#pragma once
// What the paint partner's pen draws between a press and its release. Partner and container each
// draw it on their own copy of the picture, so that a large picture need not travel every time.
#include <QImage>
#include <QPolygon>

namespace rt {

struct Stroke {
    QColor colour;
    QPolygon points;

    void drawOn(QImage& picture) const;

    QByteArray toBytes() const;
    static Stroke fromBytes(const QByteArray& bytes);
};

} // namespace rt
