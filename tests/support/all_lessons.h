#pragma once
// Every lesson that is declared with add_lesson, for what must hold for them all.
#include <memory>
#include <ostream>
#include <vector>

#include "framework/lesson_window.h"

namespace testing_support {

struct DeclaredLesson {
    const char* program;
    std::unique_ptr<fw::LessonWindow> (*make)();
};

inline void PrintTo(const DeclaredLesson& lesson, std::ostream* os) { *os << lesson.program; }

template <class Lesson>
std::unique_ptr<fw::LessonWindow> makeLesson()
{
    return std::make_unique<Lesson>();
}

std::vector<DeclaredLesson> allLessons();

} // namespace testing_support
