#pragma once
// The lesson on the methods of the Frame: three empty frames as targets, 70 high at home. A
// frame takes no focus, so SetFocus demonstrates nothing.
#include "frame.h"
#include "lesson_window.h"

namespace lessons {

class FrameLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    FrameLesson();

    rt::Frame Frame10;
    std::array<rt::Frame, 2> Frame20;

protected:
    void DemoSetFocus(int t, int usage) override;
};

} // namespace lessons
