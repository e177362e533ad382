/*
 * Shows a picture unscaled in a small widget: setPicture keeps the picture for the getter and
 * passes its image to the widget, which draws it at the next paint event.
 */
#include "runtime/controls/image.h"

#include <QPainter>

#include "runtime/controls/click_widget.h"
#include "runtime/language/errors.h"

namespace rt {
namespace {

class ImageWidget : public ClickOnRelease<QWidget> {
public:
    ImageWidget(QWidget* parent, Control* owner) : ClickOnRelease<QWidget>(parent, owner)
    {
        setFocusPolicy(Qt::NoFocus);
    }

    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With no picture nothing is drawn, not even a background.
        if (picture.isNull())
            return;
        QPainter p(this);
        p.setClipRect(rect());
        // No target size is given, so nothing is stretched: a widget 60 pixels wide shows the left
        // 60 of a picture 100 wide.
        p.drawImage(QPoint(0, 0), picture);
    }
};

} // namespace

Image::Image(Container& parent, const QString& name, int index) : Control(parent, name, index)
{
    setWidget(new ImageWidget(parent.clientWidget(), this), Layer::Graphical);
}

void Image::setPicture(const rt::Picture& picture)
{
    picture_ = picture;
    if (auto* w = static_cast<ImageWidget*>(widget())) {
        w->picture = picture.image();
        w->update();
    }
}

void Image::SetFocus() { raise(ErrorNumber::ObjectLacksMember); }

} // namespace rt
