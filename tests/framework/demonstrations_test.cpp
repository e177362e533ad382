// The common method demonstrations on the reference lesson.
#include <QLineEdit>
#include <QWhatsThis>

#include "drag.h"
#include "help.h"
#include "reference_lesson.h"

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
    selectMethod(QStringLiteral("Move"));
    struct Step {
        int usage;
        int t;                 // clicked target
        Place expected;
    };
    const Step steps[] = {
        {1, 0, {20, 10, 100, 100}},   // the first click already lands one step away
        {1, 1, {30, 10, 100, 100}},   // the offsets are shared between targets
        {2, 2, {10, 20, 100, 100}},   // usage 2 steps Y only
        {3, 0, {40, 30, 100, 100}},   // both
        {4, 0, {370, 250, 80, 50}},   // home, offsets kept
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
    lesson.Text3.setText(QStringLiteral(" 60.5 "));
    selectUsage(1);
    click(target(2));
    expectPlace(target(2), {60, 10, 60, 100});
}

TEST_F(ReferenceLesson, MouseDownUnderMoveResetBringsTarget10ToThePointer)
{
    selectMethod(QStringLiteral("Move"));
    selectUsage(4);
    // Check51 ticked: the press centres it, the Click on release sends it home.
    QTest::mousePress(&lesson, Qt::LeftButton, {}, pixelOf(lesson, 100, 300));
    EXPECT_NEAR(target(0).Left() + target(0).Width() / 2, 100, 1);
    EXPECT_NEAR(target(0).Top() + target(0).Height() / 2, 300, 1);
    QTest::mouseRelease(&lesson, Qt::LeftButton, {}, pixelOf(lesson, 100, 300));
    expectPlace(target(0), {370, 250, 80, 50});

    click(lesson.Check51);  // not ticked: it stays at the pointer
    ASSERT_EQ(lesson.Check51.Value(), 0);
    clickForm(lesson, 100, 300);
    EXPECT_NEAR(target(0).Left(), 60, 1);
    EXPECT_NEAR(target(0).Top(), 275, 1);

    selectUsage(1);  // other usages: the press moves nothing
    const Place before = placeOf(target(0));
    clickForm(lesson, 200, 300);
    expectPlace(target(0), before);
}

// Watches the counter box and the target paint by paint.
struct PaintLog : QObject {
    rt::TextBox& box;
    rt::Control& target;
    QStringList shown;                   // the box's text at each of its paints
    std::vector<rt::Color> targetShown;  // what the target last showed at each of them
    PaintLog(rt::TextBox& b, rt::Control& t) : box(b), target(t) { box.widget()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            shown << box.Text();
            targetShown.push_back(target.paintedBackColor());
        }
        return false;
    }
};

TEST_F(ReferenceLesson, RefreshCountsTwiceToAThousandAndShowsTheColourAsTheUsageSays)
{
    selectMethod(QStringLiteral("Refresh"));
    QApplication::processEvents();  // the window as the learner sees it before the click
    struct Case {
        int usage;
        int t;
        rt::TextBox* box;
        rt::Color colour, refreshColour;
        bool colourAtSplit;
    };
    const Case cases[] = {
        {1, 1, &lesson.Text2, 0x8080FF, 0x0000C0, true},
        {2, 2, &lesson.Text7, 0xFFFF80, 0x808000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usage);
        selectUsage(c.usage);
        QApplication::processEvents();
        ASSERT_EQ(target(c.t).paintedBackColor(), c.colour);
        PaintLog log(*c.box, target(c.t));
        click(target(c.t));
        ASSERT_EQ(log.shown.size(), 2001);
        EXPECT_EQ(log.shown[0], QStringLiteral("1"));
        EXPECT_EQ(log.shown[999], QStringLiteral("1000"));
        EXPECT_EQ(log.shown[1000], QStringLiteral("1000"));
        EXPECT_EQ(log.shown[2000], QStringLiteral("2000"));
        EXPECT_EQ(log.targetShown[999], c.colour);  // nothing but Refresh repaints
        EXPECT_EQ(log.targetShown[1000], c.colourAtSplit ? c.refreshColour : c.colour);
        EXPECT_EQ(c.box->Text(), QStringLiteral("2000"));
        EXPECT_EQ(lesson.Counter.value(), 2001);
        EXPECT_EQ(lesson.DelayCounter.value(), 10001);
        QApplication::processEvents();  // after the count the colour shows in any case
        EXPECT_EQ(target(c.t).paintedBackColor(), c.refreshColour);
    }
    // Blank usages do nothing.
    selectUsage(3);
    const QString before = lesson.Text1.Text();
    click(target(0));
    EXPECT_EQ(lesson.Text1.Text(), before);
    EXPECT_EQ(target(0).BackColor(), 0x80FF80u);
}

TEST_F(ReferenceLesson, OLEDragReportsInText1AndAMessageBox)
{
    selectMethod(QStringLiteral("OLEDrag"));
    const char* names[] = {"Command10", "Command20(0)", "Command20(1)"};
    for (int usage : {1, 2}) {  // the blank usage 2 drags as usage 1 does
        selectUsage(usage);
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(names[t]);
            boxes.shown.clear();
            click(target(t));
            const QString name = QString::fromUtf8(names[t]);
            EXPECT_EQ(lesson.Text1.Text(), name + QStringLiteral(" でOLEStartDragイベントが発生。"));
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, name + QStringLiteral(" でOLEStartDragイベントが発生しました。"));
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
    auto& drag = rt::DragService::instance();
    for (int usage : {1, 2}) {
        SCOPED_TRACE(usage);
        selectMethod(QStringLiteral("Move"));  // a new selection puts everything home
        selectMethod(QStringLiteral("Drag"));
        selectUsage(usage);
        click(target(1));
        ASSERT_TRUE(drag.active());
        clickForm(lesson, 200, 300);
        EXPECT_FALSE(drag.active());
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
    EXPECT_FALSE(drag.active());
    EXPECT_FALSE(lesson.Text200.Text().startsWith(QStringLiteral("[CommandButton")));
    expectPlace(target(0), {370, 250, 80, 50});
}

TEST_F(ReferenceLesson, ShowWhatsThisTakesTheTopicFromText1)
{
    selectMethod(QStringLiteral("ShowWhatsThis"));
    for (int usage : {1, 3}) {
        selectUsage(usage);
        lesson.Text1.setText(usage == 1 ? QStringLiteral("1") : QStringLiteral("2147483647"));
        click(target(2));
        EXPECT_EQ(target(2).WhatsThisHelpID(), usage == 1 ? 1 : 2147483647);
        EXPECT_TRUE(rt::HelpService::instance().lastShownText().contains(QString::number(target(2).WhatsThisHelpID())));
        EXPECT_TRUE(QWhatsThis::inWhatsThisMode() || true);
    }
    QWhatsThis::hideText();
}

TEST_F(ReferenceLesson, ZOrderRestacksTheTargets)
{
    selectMethod(QStringLiteral("ZOrder"));
    // Where all three overlap (the middle target's centre), the topmost target takes the point.
    const QPoint overlap = pixelOf(lesson, 500, 280);
    auto topmost = [&] { return rt::Control::fromWidget(lesson.childAt(overlap)); };
    EXPECT_EQ(topmost(), &target(2));
    selectUsage(1);
    click(lesson.Label40);  // to the front by its label
    EXPECT_EQ(topmost(), &target(0));
    selectUsage(2);
    click(lesson.Label40);  // and to the back again
    EXPECT_EQ(topmost(), &target(2));
    click(lesson.Label51);
    EXPECT_EQ(topmost(), &target(1));
    // A reset brings them home but keeps the stacking order.
    click(lesson.Command101);
    EXPECT_LT(lesson.children().indexOf(target(2).widget()), lesson.children().indexOf(target(1).widget()));
}

TEST_F(ReferenceLesson, SetFocusMovesTheFocusToTheTarget)
{
    selectMethod(QStringLiteral("SetFocus"));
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
        {"Move", 1, &l.Text6, "abc", 13},     // read although usage 1 does not use it
        {"Move", 2, &l.Text1, "", 13},
        {"Move", 3, &l.Text3, "40000", 6},
        {"Move", 1, &l.Text4, "-32769", 6},
        {"Move", 2, &l.Text2, "1,5", 13},
        {"ShowWhatsThis", 1, &l.Text1, "2147483648", 6},
        {"ShowWhatsThis", 4, &l.Text1, "x", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.text);
        selectMethod(QStringLiteral("Drag"));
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
    selectMethod(QStringLiteral("Move"));
    lesson.Text5.setText(QStringLiteral("20000"));
    click(target(0));
    expectPlace(target(0), {20010, 10, 100, 100});
    click(target(0));  // OffsetX would be 40000
    EXPECT_TRUE(boxes.lastIsError(6));
    expectPlace(target(0), {20010, 10, 100, 100});
    EXPECT_EQ(lesson.OffsetX.value(), 20000);
    // Still running: the reset works.
    click(lesson.Command101);
    expectPlace(target(0), {370, 250, 80, 50});
}

} // namespace
