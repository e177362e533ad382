#pragma once
// What the Shape and Line lessons share: their targets are windowless, so start-up has
// nothing to place or caption, and the about text names only the properties lesson.
#include "lesson_window.h"

namespace lessons {

class WindowlessLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    explicit WindowlessLesson(fw::LessonParams params);

    // Parks the work panel and zeroes the counters; ResetDemo places the targets right after.
    void InitDemoTargets() override;

protected:
    // Both lessons set lines 4, 5, 6 and 8 of the Refresh explanation one blank deeper.
    void IndentRefreshSteps();
};

} // namespace lessons
