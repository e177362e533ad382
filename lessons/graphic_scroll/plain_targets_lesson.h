#pragma once
// The base of the lessons whose targets carry no colour and no enabled state of their own
// (Image, HScrollBar, VScrollBar). Their usage handlers have nothing to put back: the first
// two only show the counter panel again under Refresh, the last two only select themselves.
#include "lesson_window.h"

namespace lessons {

class PlainTargetsLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    using fw::LessonWindow::LessonWindow;

    void Option31_Click() override;
    void Option32_Click() override;
    void Option33_Click() override;
    void Option34_Click() override;

private:
    void CounterPanelUnderRefresh();
};

} // namespace lessons
