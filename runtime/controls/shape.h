#pragma once
// A shape: a rectangle or a square drawn by its container, with a border and, when opaque,
// a back colour inside it.
#include "runtime/controls/windowless.h"

namespace rt {

enum ShapeKinds { vbShapeRectangle = 0, vbShapeSquare = 1 };
enum BackStyles { vbTransparent = 0, vbOpaque = 1 };

class Shape : public WindowlessControl {
public:
    Shape(Container& parent, const QString& name, int index = -1);

    void setShape(int kind);
    void setBackStyle(int style);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; } // pixels
    void setBorderWidth(int pixels);

    QRect paintedArea() const override;

protected:
    void paint(QPainter& painter) override;

private:
    int shape_ = vbShapeRectangle;
    int backStyle_ = vbTransparent;
    Color borderColor_ = 0x80000008;
    int borderWidth_ = 1;
};

} // namespace rt
