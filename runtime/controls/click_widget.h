#pragma once
// Gives a Qt widget that knows no clicks its control's Click: raised when a press on it, with any
// button, is released over it. The widget's own handling of the mouse runs first.
#include <QMouseEvent>
#include <utility>

#include "runtime/controls/control.h"

namespace rt {

template <typename Base>
class ClickOnRelease : public Base {
public:
    ClickOnRelease(QWidget* parent, Control* owner) : Base(parent), owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = true;
        Base::mousePressEvent(event);
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        pressed_ = true;
        Base::mouseDoubleClickEvent(event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Base::mouseReleaseEvent(event);
        event->accept();
        if (std::exchange(pressed_, false) && this->rect().contains(event->position().toPoint()))
            owner_->raiseClick();
    }

private:
    Control* owner_;
    bool pressed_ = false;
};

} // namespace rt
