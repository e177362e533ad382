#pragma once
// Helpers that the tests of this folder share.
#include <QEvent>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>

#include "lesson_fixture.h"

namespace testing_support {

// Runs `onPaint` each time a control's widget is about to paint.
class PaintSpy : public QObject {
public:
    PaintSpy(rt::Control& control, std::function<void()> onPaint) : widget_(control.widget()), onPaint_(std::move(onPaint))
    {
        widget_->installEventFilter(this);
    }
    ~PaintSpy() override { widget_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> onPaint_;
};

} // namespace testing_support
