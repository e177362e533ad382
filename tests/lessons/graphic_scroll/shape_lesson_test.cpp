// The Shape lesson: where it departs from the framework.
#include "lessons/graphic_scroll/shape_lesson.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

constexpr rt::Color kShape10 = 0x80FF80, kShape20_0 = 0x8080FF, kShape20_1 = 0xFFFF80;

class ShapeLesson : public StartedLesson<lessons::ShapeLesson> {
protected:
    // Target 0 is Shape10; targets 1 and 2 are the elements 0 and 1 of Shape20.
    rt::Shape& shape(int t) { return t == 0 ? lesson.Shape10 : lesson.Shape20[std::size_t(t) - 1]; }
    QPointF centre(int t) { return {shape(t).Left() + shape(t).Width() / 2, shape(t).Top() + shape(t).Height() / 2}; }
    // The homes are 90 units apart and the shapes 80 wide, at 370, 460 and 550. The gaps of 10
    // keep them from overlapping, so a click at a centre meets one shape.
    void expectHome(int t)
    {
        EXPECT_EQ(shape(t).Left(), 370.0f + 90.0f * float(t));
        EXPECT_EQ(shape(t).Top(), 250.0f);
        EXPECT_EQ(shape(t).Width(), 80.0f);
        EXPECT_EQ(shape(t).Height(), 70.0f);
    }
};

TEST_F(ShapeLesson, OpensInMoveWithTheMovePanel)
{
    EXPECT_EQ(lesson.windowTitle(), u"Shapeのメソッド のトワリス"_s);
    EXPECT_EQ(lesson.SelectedMethod()->name, u"Move"_s);
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    EXPECT_EQ(lesson.Option34.Caption(), u"リセット"_s);
    const QStringList panel = {lesson.panel.Text1.Text(), lesson.panel.Text2.Text(), lesson.panel.Text3.Text(),
                               lesson.panel.Text4.Text(), lesson.panel.Text5.Text(), lesson.panel.Text6.Text()};
    EXPECT_EQ(panel, QStringList({u"10"_s, u"10"_s, u"100"_s, u"100"_s, u"10"_s, u"10"_s}));
    EXPECT_TRUE(onScreen(lesson.panel.Text6));
    EXPECT_EQ(lesson.Frame1.Height(), 100.0f);
    EXPECT_EQ(lesson.Label40.Width(), 75.0f);
    EXPECT_EQ(lesson.Label51.Width(), 70.0f);
    for (int t = 0; t < 3; ++t)
        expectHome(t);
    EXPECT_TRUE(lesson.Text200.Text().contains(
        u"\r\n  (3) [XおよびY軸方向] の場合:各コントロールか各ラベルShape10、Shape20(0)、Shape20(1)をクリックします。\r\n"_s));
    // The same state after the reset button.
    selectMethod(u"ZOrder"_s);
    click(lesson.Command101);
    EXPECT_EQ(lesson.SelectedMethod()->name, u"Move"_s);
    // ZOrder had made Shape10 200 wide, so its home size shows that the reset undid the pile.
    expectHome(0);

    click(lesson.Command103);
    const QStringList about = lesson.Text200.Text().split(u"\r\n"_s);
    ASSERT_EQ(about.size(), 23);
    EXPECT_EQ(about[0], u"[Shapeのメソッドのトワリス]について"_s);
    EXPECT_EQ(about[18], u"   - 「Shapeのプロパティのトワリス」"_s);
}

TEST_F(ShapeLesson, AClickOnAnyShapeIsAClickOnTheWindow)
{
    // Under "X軸方向" each run of DemoTarget10 moves Shape10 one step further right.
    float left = 20;
    // The shape that is clicked makes no difference: Shape10 goes to 20, 30 and 40. The centre is
    // read before each click, while Shape10 is still at home for the first one.
    for (int t : {0, 2, 1}) {
        const QPointF at = centre(t);
        clickAt(lesson, float(at.x()), float(at.y()));
        EXPECT_EQ(lesson.Shape10.Left(), left) << "click on shape " << t;
        left += 10;
    }
    expectHome(1);
    expectHome(2);

    lesson.Check51.setValue(rt::vbUnchecked);
    const QPointF at = centre(1);
    clickAt(lesson, float(at.x()), float(at.y()));
    // Still 40 from the last ticked click: with its switch off the window's click moves nothing.
    EXPECT_EQ(lesson.Shape10.Left(), 40.0f);
}

TEST_F(ShapeLesson, ResetUsageBringsShape10ToThePressAndHomeOnTheClick)
{
    selectUsage(4);
    // The switch decides about the click, not the press. Shape10 jumps to the pointer in both
    // passes, but goes home on the release in the first pass alone.
    for (const bool ticked : {true, false}) {
        lesson.Check51.setValue(ticked ? rt::vbChecked : rt::vbUnchecked);
        const QPointF at = centre(1); // a press on Shape20(0)
        const QPoint pixel = pixelOf(lesson, float(at.x()), float(at.y()));
        // Press and release are sent separately, so that the state between them can be checked.
        QTest::mousePress(&lesson, Qt::LeftButton, {}, pixel);
        // 40 and 35 are half of Shape10's 80 by 70. The press is at (500, 285), so Shape10 comes
        // to about (460, 250), on top of Shape20(0). The tolerance covers the rounding to a whole
        // pixel.
        EXPECT_NEAR(lesson.Shape10.Left() + 40, at.x(), 0.5);
        EXPECT_NEAR(lesson.Shape10.Top() + 35, at.y(), 0.5);
        EXPECT_EQ(lesson.Shape10.Width(), 80.0f);
        QTest::mouseRelease(&lesson, Qt::LeftButton, {}, pixel);
        if (ticked)
            expectHome(0);
        else
            EXPECT_NEAR(lesson.Shape10.Left() + 40, at.x(), 0.5);
    }
}

TEST_F(ShapeLesson, ZOrderChangesWhichShapeIsSeenWhereAllThreeOverlap)
{
    selectMethod(u"ZOrder"_s);
    EXPECT_EQ(shape(1).Left(), 390.0f);
    EXPECT_EQ(shape(2).Top(), 240.0f);
    EXPECT_EQ(shape(0).Width(), 200.0f);
    const float x = 490, y = 270; // inside all three squares
    struct Step {
        rt::Label lessons::ShapeLesson::*label;
        int usage;
        rt::Color seen;
    };
    // Each step starts from the order the last one left. Shape20(0) goes to the front, then to the
    // back, which uncovers Shape20(1). Shape10 does the same, and Shape20(1) shows again because
    // Shape20(0) is still below it. Sending Shape20(1) to the back then leaves Shape20(0) on top
    // of Shape10.
    const Step steps[] = {
        {&lessons::ShapeLesson::Label50, 1, kShape20_0}, {&lessons::ShapeLesson::Label50, 2, kShape20_1},
        {&lessons::ShapeLesson::Label40, 1, kShape10},   {&lessons::ShapeLesson::Label40, 2, kShape20_1},
        {&lessons::ShapeLesson::Label51, 2, kShape20_0},
    };
    for (const Step& s : steps) {
        selectUsage(s.usage);
        click(lesson.*s.label);
        // The screen is read, not the properties, so the repaint has to happen first.
        runEventLoop();
        EXPECT_EQ(shownColour(lesson, x, y), rt::toQColor(s.seen)) << (lesson.*s.label).Name().toStdString();
    }
    // A new selection puts them side by side and back on the pile in the order they had.
    selectMethod(u"Move"_s);
    expectHome(2);
    selectMethod(u"ZOrder"_s);
    runEventLoop();
    // Shape20(0) is on top from the last step: leaving the pile changes places and sizes but not
    // the order.
    EXPECT_EQ(shownColour(lesson, x, y), rt::toQColor(kShape20_0));
}

TEST_F(ShapeLesson, RefreshShowsTheNewColourAtTheSplitOnlyWhenUsed)
{
    selectMethod(u"Refresh"_s);
    const QPointF at = centre(0);
    struct Case {
        int usage;
        bool seenAtSplit;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        selectUsage(c.usage); // the colours back, seen once the event loop has run
        runEventLoop();
        // The second pass follows a run that changed the colour. If that were still on the screen,
        // the samples would say nothing, so the test stops here.
        ASSERT_EQ(shownColour(lesson, float(at.x()), float(at.y())), rt::toQColor(kShape10));
        // What the screen shows at Shape10 as the counter box paints "1000" (once before the
        // split and once after it) and "2000".
        std::vector<QColor> seen;
        // The spy lives for one pass, and so each usage has its own three samples.
        PaintSpy spy(lesson.panel.Text1, [&] {
            if (lesson.panel.Text1.Text() == u"1000" || lesson.panel.Text1.Text() == u"2000") {
                seen.push_back(shownColour(lesson, float(at.x()), float(at.y())));
            }
        });
        click(lesson.Label40);
        // With a Refresh the new colour is on the screen from the second "1000" on; without it the
        // old colour stays up to and including "2000".
        const rt::Color afterSplit = c.seenAtSplit ? 0x008000 : kShape10;
        EXPECT_EQ(seen,
                  std::vector<QColor>({rt::toQColor(kShape10), rt::toQColor(afterSplit), rt::toQColor(afterSplit)}));
        EXPECT_EQ(lesson.panel.Text1.Text(), u"2000"_s);
        runEventLoop(); // the demonstration has ended: now the new colour shows either way
        EXPECT_EQ(shownColour(lesson, float(at.x()), float(at.y())), rt::toQColor(0x008000));
    }
    // The third usage has no handler: the colour stays until "Refresh使用" puts it back.
    selectUsage(3);
    // BackColor and the counter still hold the results of the run under usage 2, so choosing usage
    // 3 resets neither.
    EXPECT_EQ(lesson.Shape10.BackColor(), 0x008000u);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"2000"_s);
    click(lesson.Label40);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"2000"_s);
    selectUsage(1);
    EXPECT_EQ(lesson.Shape10.BackColor(), kShape10);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"0"_s);
}

} // namespace
