#pragma once
// A line between two points of its container, drawn by the container. It is placed by its
// end points alone: the box properties of a control (Left, Top, Width, Height) play no part.
#include "runtime/controls/windowless.h"

namespace rt {

class Line : public WindowlessControl {
public:
    Line(Container& parent, const QString& name, int index = -1);

    // End points in the container's units.
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);

    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; } // pixels
    void setBorderWidth(int pixels);

    QRect paintedArea() const override;
    void convertPlace(const QTransform& oldToNew) override;

protected:
    void paint(QPainter& painter) override;

private:
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = 0x80000008;
    int borderWidth_ = 1;
};

} // namespace rt
