#pragma once
// The drawing surface of a form or picture box: its scale, its Picture, and the graphics methods.
//
// What is drawn lies over the Picture, which lies over the BackColor, and lasts until Cls. All
// places and lengths are in the current scale. Nothing is antialiased, so that Point gives back
// exactly the colour that was drawn.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <functional>
#include <optional>

#include "runtime/graphics/colors.h"
#include "runtime/graphics/picture.h"
#include "runtime/graphics/scale.h"

class QPainter;

namespace rt {

enum class LineForm { Straight, FilledBox };

class Surface {
public:
    // (x1, y1) at the area's top left corner, (x2, y2) at its bottom right.
    void Scale(float x1, float y1, float x2, float y2);
    ScaleModes ScaleMode() const { return scale_.mode(); }
    void setScaleMode(ScaleModes mode);
    float ScaleLeft() const { return float(scale_.topLeft().x()); }
    float ScaleTop() const { return float(scale_.topLeft().y()); }
    // Negative where the axis runs backwards.
    float ScaleWidth() const;
    float ScaleHeight() const;
    // A length from one unit into another; vbUser is the current scale.
    float ScaleX(float width, ScaleModes from, ScaleModes to) const;
    float ScaleY(float height, ScaleModes from, ScaleModes to) const;

    // The drawing position: every drawing method leaves it where it ended.
    float CurrentX() const { return float(current_.x()); }
    float CurrentY() const { return float(current_.y()); }
    void setCurrentX(float x) { current_.setX(double(x)); }
    void setCurrentY(float y) { current_.setY(double(y)); }
    // In pixels, whatever the scale.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }

    // Shown at its own size from the top left corner.
    const rt::Picture& Picture() const { return picture_; }
    void setPicture(const rt::Picture& picture);

    // Round on the screen; the radius is in horizontal units.
    void Circle(QPointF centre, float radius, Color colour);
    void Cls();
    // Without a colour: in the ForeColor.
    void Line(QPointF from, QPointF to, std::optional<Color> colour = {}, LineForm form = LineForm::Straight);
    // Stretches the part `source` of the picture, measured from its top left corner and cut to its
    // size, over `destination`: upright, whichever way the axes run. No picture is error 481.
    void PaintPicture(const rt::Picture& picture, const QRectF& destination, const QRectF& source);
    // The colour at a point, -1 outside the area.
    std::int32_t Point(QPointF at) const;
    // A round dot DrawWidth across.
    void PSet(QPointF at, Color colour);
    // Writes with the top left corner at the drawing position, which goes on to the next line.
    void Print(const QString& text);
    // A number has a blank in the place of its plus sign.
    void Print(int number);
    // Signed like ScaleWidth and ScaleHeight.
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

protected:
    ~Surface() = default;

    // What the owner's own properties decide.
    struct Look {
        Color back, fore;
        QFont font;
    };
    virtual Look surfaceLook() const = 0;
    // The drawing area, in pixels.
    virtual QSize surfaceSize() const = 0;
    // The owner must paint again.
    virtual void surfaceChanged() = 0;

    // The Picture and the drawing, for a painter whose origin is the area's top left corner.
    void paintSurface(QPainter& painter) const;

    const CoordinateSystem& coordinates() const { return scale_; }
    // Every change of the scale comes through here. The drawing position keeps its place on the screen.
    virtual void setCoordinates(const CoordinateSystem& scale);

private:
    QSizeF convert(float length, ScaleModes from, ScaleModes to) const;
    QPoint pixelAt(QPointF at) const;
    void draw(Color colour, const std::function<void(QPainter&)>& steps);

    CoordinateSystem scale_;
    QPointF current_;
    int drawWidth_ = 1;
    rt::Picture picture_;
    QImage drawing_; // transparent where nothing is drawn; null until something is
};

} // namespace rt
