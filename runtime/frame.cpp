/*
 * A frame is a Qt group box that turns a mouse press and release into the control's Click, and
 * that measures its inside in twips whatever its parent's scale is.
 */
#include "frame.h"

#include <QGroupBox>
#include <QMouseEvent>

#include "screen.h"

namespace rt {
namespace {

class FrameWidget : public QGroupBox {
public:
    FrameWidget(QWidget* parent, Control* owner) : QGroupBox(parent), owner_(owner) { setAutoFillBackground(true); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click needs the press to have come here and the release to fall inside; dragging out
        // before letting go cancels it.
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

Frame::Frame(Container& parent, const QString& name, int index) : CaptionedControl(parent, name, index)
{
    setWidget(new FrameWidget(parent.clientWidget(), this));
}

QPointF Frame::toPixels(QPointF t) const
{
    // At 96 dots per inch a pixel is 15 twips, so 300 twips become 20 pixels.
    return {t.x() / Screen.TwipsPerPixelX(), t.y() / Screen.TwipsPerPixelY()};
}

QPointF Frame::toUnits(QPointF p) const
{
    return {p.x() * Screen.TwipsPerPixelX(), p.y() * Screen.TwipsPerPixelY()};
}

void Frame::applyCaption()
{
    if (auto* w = static_cast<QGroupBox*>(widget()))
        w->setTitle(Caption());
}

} // namespace rt
