/*
 * Keeps a picture and a drawing as two layers and turns places in the current scale into pixels on
 * them. Dots, lines and circles find their pixels through pixelAt, then hand their painting steps
 * to draw, which readies the drawing's image and pen and tells the owner to paint again.
 * paintSurface puts out both layers in order, for the owner as well as for Point. Size, colours
 * and font are asked of the owner at each use, so they are not stored here.
 */
#include "runtime/graphics/surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "runtime/graphics/text.h"
#include "runtime/language/errors.h"
#include "runtime/language/literals.h"

namespace rt {

// --- Scale -------------------------------------------------------------------------------

void Surface::Scale(float x1, float y1, float x2, float y2)
{
    setCoordinates({QPointF(x1, y1), QPointF(x2, y2), surfaceSize()});
}

void Surface::setScaleMode(ScaleModes mode) { setCoordinates(CoordinateSystem(mode)); }

void Surface::setCoordinates(const CoordinateSystem& scale)
{
    // Must come before the new scale is stored, as it needs the old one: 300 twips at 15 to the
    // pixel are pixel 20, which is 20 in vbPixels.
    current_ = scale.toUnits(scale_.toPixels(current_));
    scale_ = scale;
}

float Surface::ScaleWidth() const { return float(scale_.sizeToUnits(surfaceSize()).width()); }
float Surface::ScaleHeight() const { return float(scale_.sizeToUnits(surfaceSize()).height()); }

float Surface::ScaleX(float width, ScaleModes from, ScaleModes to) const
{
    return float(convert(width, from, to).width());
}

float Surface::ScaleY(float height, ScaleModes from, ScaleModes to) const
{
    return float(convert(height, from, to).height());
}

QSizeF Surface::convert(float length, ScaleModes from, ScaleModes to) const
{
    // Goes by way of pixels: 1440 twips become 96 pixels at 96 dots per inch, then 1 inch. Both
    // axes are converted, and the caller takes its own.
    const auto scaleOf = [this](ScaleModes mode) { return mode == vbUser ? scale_ : CoordinateSystem(mode); };
    return scaleOf(to).sizeToUnits(scaleOf(from).sizeToPixels(QSizeF(length, length)));
}

// A user scale names both corners of the area, so its far edges belong to the last pixels.
QPoint Surface::pixelAt(QPointF at) const
{
    const auto pixel = [this](double exact, int extent) {
        constexpr double slack = 1e-3; // what a Single's rounding may have cost
        constexpr double farOutside = 1e7;
        // With a scale from 0 to 10 on 100 pixels, 10 falls on pixel 100, just outside, and is
        // moved to 99.
        if (scale_.mode() == vbUser && std::abs(exact - extent) < slack)
            return extent - 1;
        // The slack lifts 49.9999 to pixel 50 instead of 49. The clamp keeps far places within the
        // range of int.
        return int(std::floor(std::clamp(exact + slack, -farOutside, farOutside)));
    };
    const QPointF exact = scale_.toPixels(at);
    return {pixel(exact.x(), surfaceSize().width()), pixel(exact.y(), surfaceSize().height())};
}

// --- The layers --------------------------------------------------------------------------

void Surface::setPicture(const rt::Picture& picture)
{
    picture_ = picture;
    surfaceChanged();
}

void Surface::paintSurface(QPainter& painter) const
{
    painter.drawImage(0, 0, picture_.image());
    painter.drawImage(0, 0, drawing_);
}

// The drawing grows with the area, but no further than a screen can show. It never shrinks: what
// a smaller area hides is there again in a larger one.
void Surface::draw(Color colour, const std::function<void(QPainter&)>& steps)
{
    // An area without pixels draws nothing, though the figure methods still move the drawing
    // position.
    const QSize area = surfaceSize().boundedTo(QGuiApplication::primaryScreen()->virtualSize());
    if (area.isEmpty())
        return;
    if (drawing_.isNull()) {
        drawing_ = QImage(area, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels until it is filled.
        drawing_.fill(Qt::transparent);
    } else if (const QSize needed = drawing_.size().expandedTo(area); needed != drawing_.size()) {
        // Copying a rectangle larger than the image leaves the added part transparent.
        drawing_ = drawing_.copy({QPoint(), needed});
    }
    QPainter painter(&drawing_);
    // The image may be larger than the present area; without the clip, figures would also change
    // the part that is hidden.
    painter.setClipRect(QRect(QPoint(), area));
    painter.setPen(QPen(toQColor(colour), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    steps(painter);
    surfaceChanged();
}

void Surface::Cls()
{
    drawing_ = {};
    // Back to (0, 0) in units, which in a user scale need not be the top left corner.
    current_ = {};
    surfaceChanged();
}

std::int32_t Surface::Point(QPointF at) const
{
    const QPoint pixel = pixelAt(at);
    if (!QRect(QPoint(), surfaceSize()).contains(pixel))
        return -1;
    // Paints just the wanted pixel, over the BackColor and through the same layers as the screen,
    // by moving it to the origin of a 1 by 1 image. A colour is at most &HFFFFFF, so -1 cannot be
    // mistaken for one.
    QImage sample(1, 1, QImage::Format_RGB32);
    sample.fill(toQColor(surfaceLook().back));
    QPainter painter(&sample);
    painter.translate(-pixel);
    paintSurface(painter);
    const QColor colour = sample.pixelColor(0, 0);
    return std::int32_t(RGB(colour.red(), colour.green(), colour.blue()));
}

// --- Figures -----------------------------------------------------------------------------

void Surface::Circle(QPointF centre, float radius, Color colour)
{
    // The horizontal length serves both directions, which keeps the circle round in a scale with
    // unequal axes; a backwards axis would make it negative.
    const double pixels = std::abs(scale_.sizeToPixels(QSizeF(radius, 0)).width());
    // As a path: drawEllipse would round the radius, and leave gaps between neighbouring circles.
    QPainterPath circle;
    circle.addEllipse(pixelAt(centre), pixels, pixels);
    draw(colour, [&](QPainter& painter) { painter.drawPath(circle); });
    current_ = centre;
}

void Surface::Line(QPointF from, QPointF to, std::optional<Color> colour, LineForm form)
{
    const QPoint a = pixelAt(from), b = pixelAt(to);
    draw(colour.value_or(surfaceLook().fore), [&](QPainter& painter) {
        if (form == LineForm::Straight) {
            painter.drawLine(a, b);
        } else {
            // The pen still draws the outline, so the box includes both corner pixels and grows
            // with DrawWidth.
            painter.setBrush(painter.pen().color());
            painter.drawRect(QRectF(a, b).normalized());
        }
    });
    current_ = to;
}

void Surface::PSet(QPointF at, Color colour)
{
    QPainterPath dot;
    // A width of 5 reaches 2 pixels to either side of the point; a width of 4 reaches 2 to the
    // left and 1 to the right.
    dot.addEllipse(QRect(pixelAt(at) - QPoint(drawWidth_ / 2, drawWidth_ / 2), QSize(drawWidth_, drawWidth_)));
    draw(colour, [&](QPainter& painter) { painter.fillPath(dot, painter.pen().color()); });
    current_ = at;
}

void Surface::PaintPicture(const rt::Picture& picture, const QRectF& destination, const QRectF& source)
{
    if (picture.isEmpty())
        raise(ErrorNumber::InvalidPicture);
    // Lengths, not places: the scale's origin stays out, since the source is measured from the
    // picture's own corner.
    const auto distance = [this](QPointF units) {
        const QSizeF pixels = scale_.sizeToPixels({units.x(), units.y()});
        return QPointF(std::abs(pixels.width()), std::abs(pixels.height()));
    };
    const QRect part =
        QRectF(distance(source.topLeft()), distance(source.bottomRight())).toRect() & picture.image().rect();
    // Backwards axes swap the corners; normalizing puts them in order, so the picture is not
    // mirrored.
    const QRect place = QRectF(scale_.toPixels(destination.topLeft()), scale_.toPixels(destination.bottomRight()))
                            .normalized()
                            .toRect();
    if (!part.isEmpty())
        draw(surfaceLook().fore, [&](QPainter& painter) { painter.drawImage(place, picture.image(), part); });
}

// --- Text --------------------------------------------------------------------------------

void Surface::Print(const QString& text)
{
    const Look look = surfaceLook();
    draw(look.fore, [&](QPainter& painter) { drawText(painter, look.font, scale_.toPixels(current_), text); });
    // Where y runs upwards TextHeight is negative, so adding it still moves down the screen.
    current_ = QPointF(ScaleLeft(), CurrentY() + TextHeight(text));
}

// 5 is written as " 5 " and -5 as "-5 ".
void Surface::Print(int number) { Print((number < 0 ? u"%1 "_s : u" %1 "_s).arg(number)); }

float Surface::TextWidth(const QString& text) const
{
    return float(scale_.sizeToUnits(textSize(surfaceLook().font, text)).width());
}

float Surface::TextHeight(const QString& text) const
{
    return float(scale_.sizeToUnits(textSize(surfaceLook().font, text)).height());
}

} // namespace rt
