#pragma once
// A lesson of this folder, started as a learner sees it, with the helpers its tests share.
#include <QEvent>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>

#include "lesson_fixture.h"

namespace testing_support {

template <class Lesson>
class StartedLesson : public ::testing::Test {
protected:
    MessageBoxes boxes;
    Lesson lesson;

    void SetUp() override
    {
        lesson.Start();
        lesson.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lesson));
        runEventLoop();
    }
    void selectUsage(int u)
    {
        rt::OptionButton* options[] = {&lesson.Option31, &lesson.Option32, &lesson.Option33, &lesson.Option34};
        click(*options[u - 1]);
    }
};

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
