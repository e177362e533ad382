// The Frame lesson where it departs from the framework: frames 70 high at home, and no
// SetFocus step.
#include "lessons/basic/frame_lesson.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

using FrameLessonTest = StartedLesson<lessons::FrameLesson>;

// Checks that the frames return to their own home geometry after start-up, a Move reset and the
// lesson's reset, and that SetFocus clicks leave the focus where it was. This helper holds that
// geometry: 80 by 70 at top 250, with lefts of 370, 460 and 550 for t from 0 to 2.
void expectAtHome(const rt::Control& c, int t)
{
    SCOPED_TRACE(c.fullName().toStdString());
    EXPECT_EQ(c.Top(), 250.0f);
    EXPECT_EQ(c.Left(), 370.0f + 90.0f * float(t));
    EXPECT_EQ(c.Width(), 80.0f);
    EXPECT_EQ(c.Height(), 70.0f);
}

TEST_F(FrameLessonTest, FramesAre70HighAfterStartUpResetAndSelection)
{
    EXPECT_EQ(lesson.Frame2.Height(), 115.0f);
    EXPECT_EQ(lesson.Frame20[1].Caption(), u"Frame20(1)"_s);
    EXPECT_EQ(lesson.Label100.Left(), 240.0f);
    for (int t = 0; t < 3; ++t)
        expectAtHome(target(t), t);

    selectMethod(u"Move"_s);
    for (int t = 0; t < 3; ++t)
        click(target(t)); // moved away
    selectUsage(4);
    click(target(1)); // "リセット" gives the reset's geometry
    expectAtHome(target(1), 1);

    selectMethod(u"ZOrder"_s);
    click(lesson.Command101);
    for (int t = 0; t < 3; ++t)
        expectAtHome(target(t), t);
}

TEST_F(FrameLessonTest, SetFocusDemonstratesNothing)
{
    selectMethod(u"SetFocus"_s);
    EXPECT_EQ(usageCaptions().first(), u"フォーカス"_s);
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[SetFocusの説明と主要ポイント]"_s));
    for (int u = 1; u <= 4; ++u) {
        selectUsage(u);
        // Read after the usage is selected, since that click may move the focus itself.
        QWidget* const focus = lesson.focusWidget();
        // Without this, a window with no focus at all would compare equal before and after.
        ASSERT_NE(focus, nullptr);
        click(target(0));
        click(target(2));
        click(lesson.Label50);
        clickForm(lesson, 20, 300);
        EXPECT_EQ(lesson.focusWidget(), focus) << "usage " << u;
    }
    for (int t = 0; t < 3; ++t)
        expectAtHome(target(t), t);
    EXPECT_TRUE(boxes.shown.empty());
    // The framework's step would have taken it there.
    lesson.Frame10.SetFocus();
    // Shows that Frame10 can take the focus, so the unchanged focus above was not a frame's
    // inability to hold it.
    EXPECT_EQ(lesson.focusWidget(), lesson.Frame10.widget());
}

} // namespace
