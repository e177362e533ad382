#pragma once
// A picture box: a drawing surface in a sunken border. It takes its own clicks, and the focus,
// which shows as a dotted border.
#include "runtime/controls/control.h"
#include "runtime/graphics/surface.h"

namespace rt {

class PictureBox : public Control, public Surface {
public:
    PictureBox(Container& parent, const QString& name, int index = -1);

    void applyGeometry() override;

private:
    class Widget;

    Look surfaceLook() const override;
    QSize surfaceSize() const override;
    void surfaceChanged() override;

    QSizeF placedSize_; // Width and Height as the widget last got them
};

} // namespace rt
