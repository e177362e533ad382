/*
 * Wraps a group box as both a control and a container, converting places by the screen's twips per
 * pixel, whatever scale the parent uses.
 */
#include "runtime/controls/frame.h"

#include <QGroupBox>

#include "runtime/controls/click_widget.h"
#include "runtime/graphics/screen.h"

namespace rt {
namespace {

class FrameWidget : public ClickOnRelease<QGroupBox> {
public:
    FrameWidget(QWidget* parent, Control* owner) : ClickOnRelease(parent, owner) { setAutoFillBackground(true); }
};

} // namespace

Frame::Frame(Container& parent, const QString& name, int index) : CaptionedControl(parent, name, index)
{
    setWidget(new FrameWidget(parent.clientWidget(), this));
}

// At 15 twips a pixel, 300 twips become pixel 20, and toUnits turns 20 back into 300.
QPointF Frame::toPixels(QPointF t) const { return {t.x() / Screen.TwipsPerPixelX(), t.y() / Screen.TwipsPerPixelY()}; }

QPointF Frame::toUnits(QPointF p) const { return {p.x() * Screen.TwipsPerPixelX(), p.y() * Screen.TwipsPerPixelY()}; }

void Frame::applyCaption()
{
    if (auto* w = static_cast<QGroupBox*>(widget()))
        w->setTitle(Caption());
}

} // namespace rt
