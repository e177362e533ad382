#pragma once
// The reference lesson, started as a learner would see it, with its message boxes recorded
// and its selection handlers counted.
#include "commandbutton_lesson.h"
#include "lesson_fixture.h"

namespace testing_support {

class CountingLesson : public lessons::CommandButtonLesson {
public:
    std::vector<int> methodClicks;   // the option number of each selection handler run
    void MethodOption_Click(int k) override
    {
        methodClicks.push_back(k);
        CommandButtonLesson::MethodOption_Click(k);
    }
};

using ReferenceLesson = StartedLesson<CountingLesson>;

} // namespace testing_support
