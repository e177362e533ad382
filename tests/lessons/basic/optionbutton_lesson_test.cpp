// The OptionButton lesson's targets: an option group of their own on the window, apart from
// the method and usage lists.
#include "lessons/basic/optionbutton_lesson.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

using OptionButtonLessonTest = StartedLesson<lessons::OptionButtonLesson>;

TEST_F(OptionButtonLessonTest, TargetsFormTheirOwnGroup)
{
    auto& l = lesson;
    rt::OptionButton* targets[] = {&l.Option10, &l.Option20[0], &l.Option20[1]};
    auto selected = [&] {
        std::vector<bool> v;
        for (rt::OptionButton* o : targets)
            v.push_back(o->Value());
        return v;
    };
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));

    // Move along Y: each demonstration puts its target one step further down, whichever it is.
    selectMethod(u"Move"_s);
    selectUsage(2);
    struct Case {
        rt::Control* clicked;
        int moved; // the target whose demonstration runs
        std::vector<bool> selected;
    };
    const Case cases[] = {
        {&l.Option10, 0, {true, false, false}},    {&l.Option20[0], 1, {false, true, false}},
        {&l.Option20[1], 2, {false, false, true}}, // the graphical one
        {&l.Label50, 1, {false, false, true}},     // a label leaves the selection alone
        {&l.Option20[1], 2, {false, false, true}}, // the selected one runs it again
    };
    float top = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked->fullName().toStdString());
        click(*c.clicked);
        top += 10;
        EXPECT_EQ(target(c.moved).Top(), top);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(lesson.SelectedMethod()->name, u"Move"_s);
        EXPECT_EQ(lesson.SelectedUsage(), 2);
    }

    // Method selection and reset leave the target selection alone.
    selectMethod(u"Refresh"_s);
    click(lesson.Command101);
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
}

} // namespace
