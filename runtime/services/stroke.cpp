#include "runtime/services/stroke.h"

#include <QDataStream>
#include <QPainter>

namespace rt {

// Piece by piece and not as a polyline: the pixels must be those of the pieces that the partner
// drew while the pen moved.
void Stroke::drawOn(QImage& picture) const
{
    QPainter p(&picture);
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    for (qsizetype i = 0; i < points.size(); ++i) {
        p.drawPoint(points[i]);
        if (i > 0)
            p.drawLine(points[i - 1], points[i]);
    }
}

QByteArray Stroke::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << colour << points;
    return bytes;
}

Stroke Stroke::fromBytes(const QByteArray& bytes)
{
    Stroke stroke;
    QDataStream in(bytes);
    in >> stroke.colour >> stroke.points;
    return stroke;
}

} // namespace rt
