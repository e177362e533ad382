#include "scrollbar.h"

#include <QScrollBar>

#include "display.h"
#include "errors.h"

namespace rt {

ScrollBar::ScrollBar(Container& parent, const QString& name, int index, Qt::Orientation orientation)
    : Control(parent, name, index)
{
    auto* w = new QScrollBar(orientation, parent.clientWidget());
    w->setRange(min_, max_);
    w->setSingleStep(smallChange_);
    w->setPageStep(largeChange_);
    w->setFocusPolicy(Qt::StrongFocus);  // a bar takes the focus, as SetFocus asks
    QObject::connect(w, &QScrollBar::valueChanged, [this](int v) {
        if (!settingValue_)
            learnerScrolled(v);
    });
    setWidget(w);
}

void ScrollBar::setValue(int value)
{
    if (value < min_ || value > max_)
        raise(ErrorNumber::InvalidCall);
    value_ = value;
    // The widget would paint its new box with the next repaint of anything in the window.
    if (display::holding()) {
        valuePending_ = true;
        display::hold(this);
    } else {
        applyValue();
    }
}

void ScrollBar::learnerScrolled(int value)
{
    // The widget already shows what the learner did; a value held back is overtaken by it.
    value_ = value;
    valuePending_ = false;
}

void ScrollBar::showPending()
{
    Control::showPending();
    if (!valuePending_)
        return;
    valuePending_ = false;
    applyValue();
}

void ScrollBar::applyValue()
{
    auto* w = static_cast<QScrollBar*>(widget());
    if (!w)
        return;
    settingValue_ = true;
    w->setValue(value_);
    settingValue_ = false;
}

} // namespace rt
