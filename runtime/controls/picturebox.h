#pragma once
// A picture box: a drawing surface in a sunken border. It takes its own clicks, and the focus,
// which shows as a dotted border. In the automatic OLE modes it gives and takes a copy of the Picture.
#include "runtime/controls/control.h"
#include "runtime/graphics/surface.h"
#include "runtime/services/link.h"

namespace rt {

class PictureBox : public Control, public Surface, public Link {
public:
    PictureBox(Container& parent, const QString& name, int index = -1);

    void applyGeometry() override;

private:
    class Widget;

    Look surfaceLook() const override;
    QSize surfaceSize() const override;
    void surfaceChanged() override;
    Contents linkContents() const override { return Picture().image(); }
    void setLinkContents(const Contents& contents) override { setPicture(rt::Picture(std::get<QImage>(contents))); }
};

} // namespace rt
