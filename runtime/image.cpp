/*
 * Paints a picture unscaled from the control's top left corner and turns a mouse press and release
 * into the owner's click. Image makes the widget and hands it the image to paint; the widget
 * reports clicks back through owner_. With a null image nothing is painted.
 */
#include "image.h"

#include <QMouseEvent>
#include <QPainter>

#include "errors.h"

namespace rt {
namespace {

class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, Control* owner) : QWidget(parent), owner_(owner)
    {
        setFocusPolicy(Qt::NoFocus);
    }

    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull())
            return;
        QPainter p(this);
        p.setClipRect(rect());
        p.drawImage(QPoint(0, 0), picture);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press dragged off the widget and let go outside is no click.
        const bool click = pressed_ && rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click)
            owner_->raiseClick();
    }

private:
    Control* owner_;
    bool pressed_ = false;
};

} // namespace

Image::Image(Container& parent, const QString& name, int index) : Control(parent, name, index)
{
    setWidget(new ImageWidget(parent.clientWidget(), this));
}

void Image::setPicture(const rt::Picture& picture)
{
    picture_ = picture;
    // The cast relies on the constructor having set an ImageWidget; without a widget the picture
    // is still kept in picture_.
    if (auto* w = static_cast<ImageWidget*>(widget())) {
        w->picture = picture.image();
        w->update();
    }
}

void Image::SetFocus() { raise(ErrorNumber::ObjectLacksMember); }

} // namespace rt
