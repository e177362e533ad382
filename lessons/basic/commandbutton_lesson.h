#pragma once
// The lesson on the methods of the CommandButton: the framework with its reference values.
#include "buttons.h"
#include "lesson_window.h"

namespace lessons {

class CommandButtonLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    CommandButtonLesson();

    rt::CommandButton Command10;
    std::array<rt::CommandButton, 2> Command20;
};

} // namespace lessons
