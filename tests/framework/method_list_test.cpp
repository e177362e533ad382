// A lesson without targets, as a list of its own methods: option columns, and a method that
// stands outside the usual selection order.
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

// Supplies a small lesson with three methods and logs each hook as it runs, so that the tests can
// compare the order of calls as one string. Usual has select and run hooks with a further select
// step chained on, Plain is bound to a handle and has its own option width, and Refusing brings
// its own selection.
struct TwoColumnLesson : fw::LessonWindow {
    QStringList log;
    fw::MethodOption plain;

    TwoColumnLesson()
        : LessonWindow({
              .controlName = u"Test"_s,
              .methodFrame = {20, 50, 210, 260},
              .methodColumns = {{1, 100, 1250}, {3, 1500, 1500}},
          })
    {
        const fw::Method usual{
            .name = u"Usual"_s,
            .usages = {u"one"_s, u"two"_s},
            .explanation = {u"about {control}"_s},
            .select = [this] { log << u"select"_s; },
            .run = [this](int, int usage) { log << u"run %1"_s.arg(usage); },
        };
        setMethods({
            usual.thenOnSelect([this] { log << u"more"_s; }),
            fw::Method{.name = u"Plain"_s, .optionWidth = 1350}.boundTo(plain),
            {.name = u"Refusing"_s, .ownSelection = [this] { log << u"refused"_s; }},
        });
    }
    void ResetDemo() override
    {
        log << u"reset"_s;
        LessonWindow::ResetDemo();
    }
};

using MethodList = StartedLesson<TwoColumnLesson>;

TEST_F(MethodList, OptionsStandInTheLayoutsColumnsAndComeFirstForTheTabKey)
{
    // Each column names its first option, left edge and width. Options 1 and 2 share the column at
    // 100, 300 apart, and option 3 starts the one at 1500, back at top 400. Plain's optionWidth of
    // 1350 overrides the column's 1250.
    const fw::Box places[] = {{100, 400, 1250, 255}, {100, 700, 1350, 255}, {1500, 400, 1500, 255}};
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(boxOf(lesson.Option(number)), places[number - 1]) << number;
    EXPECT_TRUE(lesson.Option(1).widget()->hasFocus());
}

TEST_F(MethodList, AHandleBoundToAMethodIsThatMethodsOption)
{
    EXPECT_EQ(lesson.plain->Caption(), u"Plain"_s);
    click(*lesson.plain);
    EXPECT_EQ(lesson.SelectedMethod()->name, u"Plain"_s);
}

TEST_F(MethodList, AnOwnSelectionReplacesTheUsualOrder)
{
    EXPECT_EQ(lesson.log.join(u' '), u"reset reset select more"_s);
    selectUsage(2);
    lesson.log.clear();
    lesson.runDemo(0);
    selectMethod(u"Refusing"_s);
    lesson.runDemo(0); // it has no demonstration
    // Refusing adds one entry: no reset or select is logged, and usage, captions and text stay as
    // Usual left them.
    EXPECT_EQ(lesson.log.join(u' '), u"run 2 refused"_s);
    EXPECT_EQ(lesson.SelectedUsage(), 2);
    EXPECT_EQ(lesson.Option32.Caption(), u"two"_s);
    EXPECT_EQ(lesson.Text200.Text(), u"about Test\r\n   "_s);

    selectMethod(u"Plain"_s);
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    // A method without usages gets one default caption.
    EXPECT_EQ(usageCaptions(), (QStringList{u"基本"_s, {}, {}, {}}));
}

} // namespace
