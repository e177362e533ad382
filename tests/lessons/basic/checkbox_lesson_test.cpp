// The CheckBox lesson where it departs from the framework: its ResetDemo in place of
// InitDemoTargets, its help file and the ShowWhatsThis at selection, the window that answers
// no click, and Move "リセット" on Check20(0).
#include <QWhatsThis>

#include "lessons/basic/checkbox_lesson.h"
#include "tests/support/ink.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

using CheckBoxLessonTest = StartedLesson<lessons::CheckBoxLesson>;

const char* const kCaptions[] = {"Check10", "Check20(0)", "Check20(1)"};

void expectResetState(const lessons::CheckBoxLesson& l)
{
    for (int t = 0; t < 3; ++t) {
        const auto& c = static_cast<const rt::CheckBox&>(l.target(t));
        SCOPED_TRACE(kCaptions[t]);
        EXPECT_EQ(c.Caption(), QString::fromUtf8(kCaptions[t]));
        EXPECT_EQ(c.DragMode(), 0);
        EXPECT_EQ(c.Height(), 70.0f);
        EXPECT_EQ(c.Width(), 80.0f);
        EXPECT_EQ(c.Top(), 250.0f);
        EXPECT_EQ(c.Left(), 370.0f + 90.0f * float(t));
    }
    EXPECT_EQ(l.Counter.value(), 0);
    EXPECT_EQ(l.DelayCounter.value(), 0);
    EXPECT_EQ(l.Frame2.Height(), 120.0f);
}

TEST_F(CheckBoxLessonTest, StartUpAndResetSetTheTargetsUp)
{
    expectResetState(lesson);
    EXPECT_EQ(lesson.Label100.Left(), 210.0f);
    EXPECT_EQ(lesson.Check10.OLEDropMode(), 1);
    // Only Move stands out in the method list; the other options keep the standard face.
    for (int k = 1; k <= int(lesson.methods().size()); ++k)
        EXPECT_EQ(lesson.Option(k).BackColor(), lesson.Option(k).Caption() == u"Move"_s ? 0xC0C0C0u : 0x8000000Fu) << k;
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(static_cast<rt::CheckBox&>(target(t)).Value(), 0);

    // Leave the targets elsewhere, recaptioned, draggable, with counts in the boxes.
    selectMethod(u"Refresh"_s);
    EXPECT_EQ(lesson.panel.Text7.Text(), u"0"_s);
    lesson.Counter = 77;
    lesson.DelayCounter = 5;
    for (int t = 0; t < 3; ++t) {
        static_cast<rt::CheckBox&>(target(t)).setCaption(u"x"_s);
        target(t).setDragMode(1);
        target(t).Move(10, 10, 30, 30);
    }
    click(lesson.Command101);
    expectResetState(lesson);
    // Its reset empties the counter boxes; the framework's only parks them.
    for (rt::TextBox* box : {&lesson.panel.Text1, &lesson.panel.Text2, &lesson.panel.Text7})
        EXPECT_TRUE(box->Text().isEmpty()) << box->fullName().toStdString();
}

TEST_F(CheckBoxLessonTest, TargetClicksToggleTheirMarksAndTheWindowIgnoresClicks)
{
    selectMethod(u"Move"_s);
    click(lesson.Check10); // usage 1: one step along X
    EXPECT_EQ(lesson.Check10.Left(), 20.0f);
    EXPECT_EQ(lesson.Check10.Value(), 1);
    click(lesson.Label40); // the same demonstration, the mark untouched
    EXPECT_EQ(lesson.Check10.Left(), 30.0f);
    EXPECT_EQ(lesson.Check10.Value(), 1);
    click(lesson.Check20[1]); // the graphical one
    EXPECT_EQ(lesson.Check20[1].Value(), 1);

    // Under "リセット" neither a press nor a click on the window moves Check10.
    selectUsage(4);
    clickForm(lesson, 100, 300);
    EXPECT_EQ(lesson.Check10.Left(), 30.0f);
    EXPECT_EQ(lesson.Check10.Top(), 10.0f);
}

TEST_F(CheckBoxLessonTest, MoveResetOnCheck20_0PutsBackTheWholeArray)
{
    struct Case {
        const char* clicked;
        std::vector<bool> home; // Check10, Check20(0), Check20(1)
    };
    const Case cases[] = {
        {"Check20(0)", {false, true, true}},
        {"Label50", {false, true, true}},
        {"Check10", {true, false, false}},
        {"Check20(1)", {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        selectMethod(u"Drag"_s);
        selectMethod(u"Move"_s);
        for (int t = 0; t < 3; ++t)
            click(target(t)); // all moved away
        selectUsage(4);
        const QString name = QString::fromUtf8(c.clicked);
        rt::Control* clicked = name == u"Label50" ? static_cast<rt::Control*>(&lesson.Label50) : nullptr;
        for (int t = 0; t < 3 && !clicked; ++t)
            if (target(t).fullName() == name)
                clicked = &target(t);
        click(*clicked);
        for (int t = 0; t < 3; ++t) {
            const bool home = target(t).Top() == 250.0f && target(t).Left() == 370.0f + 90.0f * float(t) &&
                              target(t).Height() == 70.0f && target(t).Width() == 80.0f;
            EXPECT_EQ(home, c.home[std::size_t(t)]) << kCaptions[t];
        }
    }
}

TEST_F(CheckBoxLessonTest, SelectingShowWhatsThisShowsCheck10sTopicFirst)
{
    lesson.Check20[1].setWhatsThisHelpID(987654);
    lesson.Check20[1].ShowWhatsThis();
    EXPECT_TRUE(shownHelp().contains(u"このトピックはありません"_s));
    QWhatsThis::hideText(); // an open topic would take the next click
    runEventLoop();
    selectMethod(u"ShowWhatsThis"_s);
    // Check10 has no topic of its own yet: 0.
    EXPECT_TRUE(shownHelp().startsWith(u"ヒント (What's This ヘルプ)"_s));
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[ShowWhatsThisの説明と主要ポイント]"_s));

    QWhatsThis::hideText();
    click(lesson.Check10); // the demonstration gives it the topic in Text1
    EXPECT_EQ(lesson.Check10.WhatsThisHelpID(), 1);
    EXPECT_TRUE(shownHelp().endsWith(u"キーを押すと閉じます。"_s)); // and nothing of the next topic
    EXPECT_TRUE(shownHelp().startsWith(u"What's This ヘルプとは"_s));
    QWhatsThis::hideText();
    selectMethod(u"Drag"_s);
    EXPECT_EQ(lesson.Check10.WhatsThisHelpID(), 1); // kept through selections and resets
    lesson.Check20[1].ShowWhatsThis();
    QWhatsThis::hideText();
    selectMethod(u"ShowWhatsThis"_s);
    EXPECT_TRUE(shownHelp().startsWith(u"What's This ヘルプとは"_s));
}

} // namespace
