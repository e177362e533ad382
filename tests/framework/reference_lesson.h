#pragma once
// The reference lesson, started as a learner would see it, with its message boxes recorded
// and its selection handlers counted.
#include <QApplication>
#include <gtest/gtest.h>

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

class ReferenceLesson : public ::testing::Test {
protected:
    MessageBoxes boxes;
    CountingLesson lesson;

    void SetUp() override
    {
        lesson.Start();
        lesson.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lesson));
    }
    void selectMethod(const QString& method) { click(lesson.Option(lesson.methodOption(method))); }
    void selectUsage(int u)
    {
        rt::OptionButton* options[] = {&lesson.Option31, &lesson.Option32, &lesson.Option33, &lesson.Option34};
        click(*options[u - 1]);
    }
    QStringList usageCaptions() const
    {
        return {lesson.Option31.Caption(), lesson.Option32.Caption(), lesson.Option33.Caption(),
                lesson.Option34.Caption()};
    }
    rt::Control& target(int t) { return lesson.target(t); }
};

} // namespace testing_support
