#pragma once
// Horizontal and vertical scroll bars. Value is set by code and by the learner's scrolling;
// the bars have the standard range 0 to 32767 and steps of 1. They raise no events of
// their own: a click on one scrolls it and is neither the bar's Click nor the form's.
//
// A Value set while a handler runs moves the scroll box only at the bar's Refresh or when the
// handler ends, as the colours of other controls do (display.h).
#include "runtime/controls/control.h"

namespace rt {

class ScrollBar : public Control {
public:
    int Value() const { return value_; }
    void setValue(int value);

    void showPending() override;

protected:
    ScrollBar(Container& parent, const QString& name, int index, Qt::Orientation orientation);

private:
    int value_ = 0;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Container& parent, const QString& name, int index = -1) : ScrollBar(parent, name, index, Qt::Horizontal)
    {
    }
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Container& parent, const QString& name, int index = -1) : ScrollBar(parent, name, index, Qt::Vertical) {}
};

} // namespace rt
