#pragma once
// The lesson on the methods of the OptionButton: three option buttons lying on the window,
// an option group of their own apart from the method and usage lists in their frames.
#include "buttons.h"
#include "lesson_window.h"

namespace lessons {

class OptionButtonLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    OptionButtonLesson();

    rt::OptionButton Option10;
    std::array<rt::OptionButton, 2> Option20;  // Option20(1) graphical
};

} // namespace lessons
