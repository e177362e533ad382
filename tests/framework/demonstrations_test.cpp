// The common method demonstrations on the reference lesson.
#include <QLineEdit>
#include <QWhatsThis>

#include "tests/framework/reference_lesson.h"
#include "tests/support/ink.h"

using namespace testing_support;

namespace {

struct Place {
    float left, top, width, height;
};

Place placeOf(const rt::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

void expectPlace(const rt::Control& c, Place p)
{
    EXPECT_EQ(c.Left(), p.left);
    EXPECT_EQ(c.Top(), p.top);
    EXPECT_EQ(c.Width(), p.width);
    EXPECT_EQ(c.Height(), p.height);
}

TEST_F(ReferenceLesson, MoveStepsFromThePanelWithSharedOffsets)
{
    selectMethod(u"Move"_s);
    struct Step {
        int usage;
        int t; // clicked target
        Place expected;
    };
    const Step steps[] = {
        {1, 0, {20, 10, 100, 100}}, // the first click already lands one step away
        {1, 1, {30, 10, 100, 100}}, // the offsets are shared between targets
        {2, 2, {10, 20, 100, 100}}, // usage 2 steps Y only
        {3, 0, {40, 30, 100, 100}}, // both
        {4, 0, {370, 250, 80, 50}}, // home, offsets kept
        {1, 1, {50, 10, 100, 100}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.usage * 10 + s.t);
        selectUsage(s.usage);
        click(target(s.t));
        expectPlace(target(s.t), s.expected);
    }
    EXPECT_EQ(lesson.OffsetX.value(), 40);
    EXPECT_EQ(lesson.OffsetY.value(), 20);
    // The learner's own values take effect at the next click.
    lesson.panel.Text3.setText(u" 60.5 "_s);
    selectUsage(1);
    click(target(2));
    expectPlace(target(2), {60, 10, 60, 100});
}

TEST_F(ReferenceLesson, ATargetAsLargeAsTheWindowLeavesResetWithinReach)
{
    selectMethod(u"ZOrder"_s);
    click(lesson.Label40); // in front of everything
    selectMethod(u"Move"_s);
    lesson.panel.Text3.setText(u"1000"_s);
    lesson.panel.Text4.setText(u"1000"_s);
    click(target(0));
    click(lesson.Command101);
    expectPlace(target(0), {370, 250, 80, 50});
}

TEST_F(ReferenceLesson, MouseDownUnderMoveResetBringsTarget10ToThePointer)
{
    selectMethod(u"Move"_s);
    selectUsage(4);
    // Check51 ticked: the press centres it, the Click on release sends it home.
    QTest::mousePress(&lesson, Qt::LeftButton, {}, pixelOf(lesson, 100, 300));
    EXPECT_NEAR(target(0).Left() + target(0).Width() / 2, 100, 1);
    EXPECT_NEAR(target(0).Top() + target(0).Height() / 2, 300, 1);
    QTest::mouseRelease(&lesson, Qt::LeftButton, {}, pixelOf(lesson, 100, 300));
    expectPlace(target(0), {370, 250, 80, 50});

    click(lesson.Check51); // not ticked: it stays at the pointer
    ASSERT_EQ(lesson.Check51.Value(), 0);
    clickForm(lesson, 100, 300);
    EXPECT_NEAR(target(0).Left(), 60, 1);
    EXPECT_NEAR(target(0).Top(), 275, 1);

    selectUsage(1); // other usages: the press moves nothing
    const Place before = placeOf(target(0));
    clickForm(lesson, 200, 300);
    expectPlace(target(0), before);
}

TEST_F(ReferenceLesson, RefreshCountsTwiceToAThousandAndShowsTheColourAsTheUsageSays)
{
    selectMethod(u"Refresh"_s);
    QApplication::processEvents(); // the window as the learner sees it before the click
    struct Case {
        int usage;
        int t;
        rt::TextBox* box;
        rt::Color colour, refreshColour;
        bool colourAtSplit;
    };
    const Case cases[] = {
        {1, 1, &lesson.panel.Text2, 0x8080FF, 0x0000C0, true},
        {2, 2, &lesson.panel.Text7, 0xFFFF80, 0x808000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usage);
        selectUsage(c.usage);
        QApplication::processEvents();
        ASSERT_EQ(shownBackground(lesson, target(c.t)), rt::toQColor(c.colour));
        QStringList shown;               // the box's text at each of its paints
        std::vector<QColor> targetShown; // what the target showed at each of them
        PaintSpy spy(*c.box, [&] {
            shown << c.box->Text();
            targetShown.push_back(shownBackground(lesson, target(c.t)));
        });
        click(target(c.t));
        ASSERT_EQ(shown.size(), 2001);
        EXPECT_EQ(shown[0], u"1"_s);
        EXPECT_EQ(shown[999], u"1000"_s);
        EXPECT_EQ(shown[1000], u"1000"_s);
        EXPECT_EQ(shown[2000], u"2000"_s);
        EXPECT_EQ(targetShown[999], rt::toQColor(c.colour)); // nothing but Refresh repaints
        EXPECT_EQ(targetShown[1000], rt::toQColor(c.colourAtSplit ? c.refreshColour : c.colour));
        EXPECT_EQ(c.box->Text(), u"2000"_s);
        EXPECT_EQ(lesson.Counter.value(), 2001);
        EXPECT_EQ(lesson.DelayCounter.value(), 10001);
        QApplication::processEvents(); // after the count the colour shows in any case
        EXPECT_EQ(shownBackground(lesson, target(c.t)), rt::toQColor(c.refreshColour));
    }
    // Blank usages do nothing.
    selectUsage(3);
    const QString before = lesson.panel.Text1.Text();
    click(target(0));
    EXPECT_EQ(lesson.panel.Text1.Text(), before);
    EXPECT_EQ(target(0).BackColor(), 0x80FF80u);
}

TEST_F(ReferenceLesson, OLEDragReportsInText1AndAMessageBox)
{
    selectMethod(u"OLEDrag"_s);
    const char* names[] = {"Command10", "Command20(0)", "Command20(1)"};
    for (int usage : {1, 2}) { // the blank usage 2 drags as usage 1 does
        selectUsage(usage);
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(names[t]);
            boxes.shown.clear();
            click(target(t));
            const QString name = QString::fromUtf8(names[t]);
            EXPECT_EQ(lesson.panel.Text1.Text(), name + u" でOLEStartDragイベントが発生。"_s);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, name + u" でOLEStartDragイベントが発生しました。"_s);
            EXPECT_EQ(boxes.shown[0].icon, rt::MsgIcon::Information);
            EXPECT_EQ(lesson.EventMessage, boxes.shown[0].text);
        }
    }
    selectUsage(3);
    boxes.shown.clear();
    click(target(0));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ReferenceLesson, DragDropCentresUnderUsage2Only)
{
    for (int usage : {1, 2}) {
        SCOPED_TRACE(usage);
        selectMethod(u"Move"_s); // a new selection puts everything home
        selectMethod(u"Drag"_s);
        selectUsage(usage);
        click(target(1));
        ASSERT_TRUE(dragging(lesson));
        clickForm(lesson, 200, 300);
        EXPECT_FALSE(dragging(lesson));
        if (usage == 2) {
            EXPECT_NEAR(target(1).Left(), 200 - 40, 0.5);
            EXPECT_NEAR(target(1).Top(), 300 - 25, 0.5);
        } else {
            expectPlace(target(1), {460, 250, 80, 50});
        }
    }
    // A drop on another control moves nothing and is no click there.
    click(target(0));
    boxes.shown.clear();
    click(lesson.Command103);
    EXPECT_FALSE(dragging(lesson));
    EXPECT_FALSE(lesson.Text200.Text().startsWith(u"[CommandButton"_s));
    expectPlace(target(0), {370, 250, 80, 50});
}

TEST_F(ReferenceLesson, ShowWhatsThisTakesTheTopicFromText1)
{
    selectMethod(u"ShowWhatsThis"_s);
    for (int usage : {1, 3}) {
        selectUsage(usage);
        lesson.panel.Text1.setText(usage == 1 ? u"1"_s : u"2147483647"_s);
        click(target(2));
        EXPECT_EQ(target(2).WhatsThisHelpID(), usage == 1 ? 1 : 2147483647);
        EXPECT_TRUE(shownHelp().contains(QString::number(target(2).WhatsThisHelpID())));
    }
    QWhatsThis::hideText();
}

TEST_F(ReferenceLesson, ZOrderRestacksTheTargets)
{
    selectMethod(u"ZOrder"_s);
    // Where all three overlap (the middle target's centre), the topmost target takes the point.
    const QPoint overlap = pixelOf(lesson, 500, 280);
    auto topmost = [&] { return rt::Control::fromWidget(lesson.childAt(overlap)); };
    EXPECT_EQ(topmost(), &target(2));
    selectUsage(1);
    click(lesson.Label40); // to the front by its label
    EXPECT_EQ(topmost(), &target(0));
    selectUsage(2);
    click(lesson.Label40); // and to the back again
    EXPECT_EQ(topmost(), &target(2));
    click(lesson.Label51);
    EXPECT_EQ(topmost(), &target(1));
    // A reset brings them home but keeps the stacking order.
    click(lesson.Command101);
    EXPECT_LT(lesson.children().indexOf(target(2).widget()), lesson.children().indexOf(target(1).widget()));
}

TEST_F(ReferenceLesson, SetFocusMovesTheFocusToTheTarget)
{
    selectMethod(u"SetFocus"_s);
    for (int t : {1, 0, 2}) {
        click(t == 0 ? lesson.Label40 : t == 1 ? lesson.Label50 : lesson.Label51);
        EXPECT_TRUE(target(t).widget()->hasFocus()) << t;
    }
}

// Bad input: the error box, the lesson running, the target where it was.
TEST_F(ReferenceLesson, BadPanelInputIsARunTimeErrorThatChangesNothing)
{
    struct Case {
        const char* method;
        int usage;
        rt::TextBox* box;
        const char* text;
        int error;
    };
    auto& l = lesson;
    const Case cases[] = {
        {"Move", 1, &l.panel.Text6, "abc", 13}, // read although usage 1 does not use it
        {"Move", 2, &l.panel.Text1, "", 13},           {"Move", 3, &l.panel.Text3, "40000", 6},
        {"Move", 1, &l.panel.Text4, "-32769", 6},      {"Move", 2, &l.panel.Text2, "1,5", 13},
        {"Move", 1, &l.panel.Text3, "-1", 380},        {"ShowWhatsThis", 1, &l.panel.Text1, "2147483648", 6},
        {"ShowWhatsThis", 4, &l.panel.Text1, "x", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.text);
        selectMethod(u"Drag"_s);
        selectMethod(QString::fromUtf8(c.method));
        selectUsage(c.usage);
        const Place before = placeOf(target(1));
        const std::int32_t id = target(1).WhatsThisHelpID();
        c.box->setText(QString::fromUtf8(c.text));
        boxes.shown.clear();
        click(target(1));
        EXPECT_TRUE(boxes.lastIsError(c.error));
        expectPlace(target(1), before);
        EXPECT_EQ(target(1).WhatsThisHelpID(), id);
        EXPECT_TRUE(lesson.isVisible());
    }
    QWhatsThis::hideText();
}

TEST_F(ReferenceLesson, OffsetOverflowAfterRepeatedClicksIsARunTimeError)
{
    selectMethod(u"Move"_s);
    lesson.panel.Text5.setText(u"20000"_s);
    click(target(0));
    expectPlace(target(0), {20010, 10, 100, 100});
    click(lesson.Label40); // OffsetX would be 40000
    EXPECT_TRUE(boxes.lastIsError(6));
    expectPlace(target(0), {20010, 10, 100, 100});
    EXPECT_EQ(lesson.OffsetX.value(), 20000);
    // Still running: the reset works.
    click(lesson.Command101);
    expectPlace(target(0), {370, 250, 80, 50});
}

} // namespace
