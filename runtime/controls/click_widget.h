#pragma once
// A widget that raises its control's Click when a press on it is released over it, and takes
// the press for itself so that it is not the form's.
#include <QMouseEvent>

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
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = pressed_ && this->rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click)
            owner_->raiseClick();
    }

private:
    Control* owner_;
    bool pressed_ = false;
};

} // namespace rt
