#include "runtime/services/stroke.h"

#include <QDataStream>
#include <QIODevice>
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

// What does not read as a whole stroke is none: the partner's bytes are never trusted further.
Stroke Stroke::fromBytes(const QByteArray& bytes)
{
    constexpr quint32 kMostPoints = 1 << 20; // far more than a pen draws between press and release
    Stroke stroke;
    QDataStream in(bytes);
    quint32 count = 0;
    in >> stroke.colour >> count;
    if (in.status() != QDataStream::Ok || count > kMostPoints || bytes.size() - in.device()->pos() != qint64(count) * 8)
        return {};
    stroke.points.resize(count);
    for (QPoint& point : stroke.points)
        in >> point;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return {};
    return stroke;
}

} // namespace rt
