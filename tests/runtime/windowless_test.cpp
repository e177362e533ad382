// Windowless controls: painted by their form beneath its windowed controls, in their own
// stacking order; presses on them belong to what lies beneath.
#include <gtest/gtest.h>

#include "runtime/controls/buttons.h"
#include "runtime/controls/form.h"
#include "runtime/controls/line.h"
#include "runtime/controls/shape.h"
#include "runtime/controls/textbox.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

constexpr rt::Color kFormColour = 0xC0FFC0;
constexpr rt::Color kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

QColor colour(rt::Color c) { return rt::toQColor(c); }

// A form on a 100 x 100 scale with two overlapping opaque squares.
struct ShapeForm : ::testing::Test {
    rt::Form form;
    rt::Shape back{form, u"Shape1"_s};
    rt::Shape front{form, u"Shape2"_s};

    ShapeForm()
    {
        form.setWidth(6000);
        form.setHeight(6000);
        form.Scale(0, 0, 100, 100);
        form.setBackColor(kFormColour);
        for (rt::Shape* s : {&back, &front}) {
            s->setShape(rt::vbShapeSquare);
            s->setBackStyle(rt::vbOpaque);
        }
        back.setBackColor(kRed);
        front.setBackColor(kGreen);
        back.Move(10, 10, 40, 40);
        front.Move(30, 30, 40, 40);
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        runEventLoop();
    }
};

TEST_F(ShapeForm, ZOrderChangesWhichShapeIsDrawnWhereTheyOverlap)
{
    struct Step {
        rt::Shape ShapeForm::*shape;
        int position;
        rt::Color expected;
    };
    const Step steps[] = {
        {nullptr, 0, kGreen}, // made later, drawn later
        {&ShapeForm::back, 0, kRed},  {&ShapeForm::back, 1, kGreen},
        {&ShapeForm::front, 1, kRed}, {&ShapeForm::front, 0, kGreen},
    };
    for (const Step& s : steps) {
        if (s.shape)
            (this->*s.shape).ZOrder(s.position);
        EXPECT_EQ(drawnColour(form, 40, 40), colour(s.expected));
        runEventLoop();
        EXPECT_EQ(shownColour(form, 40, 40), colour(s.expected));
    }
    // Outside the overlap each shape shows itself.
    EXPECT_EQ(drawnColour(form, 20, 20), colour(kRed));
    EXPECT_EQ(drawnColour(form, 60, 60), colour(kGreen));
}

TEST_F(ShapeForm, SquareIsTheSmallerSideCentredWithABorder)
{
    back.Move(0, 75, 90, 20);                                  // a box more than four times as wide as high
    EXPECT_EQ(drawnColour(form, 45, 85), colour(kRed));        // the middle
    EXPECT_EQ(drawnColour(form, 10, 85), colour(kFormColour)); // beside the square
    EXPECT_EQ(drawnColour(form, 80, 85), colour(kFormColour));
    const QRect area = back.paintedArea();
    EXPECT_EQ(area.width(), area.height());
    EXPECT_EQ(area.height(), form.toPixelRect(0, 75, 90, 20).height());
    EXPECT_NEAR(area.center().x(), form.toPixelRect(0, 75, 90, 20).center().x(), 1);
    // The border at the default window-text colour, one pixel on the edge.
    const QImage image = form.grab().toImage();
    EXPECT_EQ(image.pixelColor(area.topLeft()), colour(0x80000008));
    EXPECT_EQ(image.pixelColor(area.topLeft() + QPoint(1, 1)), colour(kRed));
}

TEST_F(ShapeForm, ChangesShowOnlyAtRefreshOrWhenTheEventLoopRuns)
{
    // The test body stands for a running handler: nothing reaches the event loop.
    rt::TextBox box(form, u"Text1"_s);
    box.Move(80, 0, 20, 10);
    runEventLoop();
    back.setBackColor(kBlue);
    back.Move(5, 60, 30, 30);
    box.setText(u"1"_s);
    box.Refresh(); // another control repainting at once does not show the shape's change
    EXPECT_EQ(shownColour(form, 20, 20), colour(kRed));
    EXPECT_EQ(shownColour(form, 20, 75), colour(kFormColour));

    back.Refresh(); // at once: the new colour at the new place, the old place cleared
    EXPECT_EQ(shownColour(form, 20, 75), colour(kBlue));
    EXPECT_EQ(shownColour(form, 20, 20), colour(kFormColour));

    front.setBackColor(kBlue);
    EXPECT_EQ(shownColour(form, 60, 60), colour(kGreen));
    runEventLoop();
    EXPECT_EQ(shownColour(form, 60, 60), colour(kBlue));
}

TEST_F(ShapeForm, PressOnAShapeGoesToTheFormOrToAWindowedControlBeneath)
{
    rt::CommandButton button(form, u"Command1"_s);
    button.Move(60, 60, 30, 30); // over the front shape's corner
    QStringList log;
    form.MouseDown = [&](int, int, float x, float y) { log << u"down %1,%2"_s.arg(qRound(x)).arg(qRound(y)); };
    form.Click = [&] { log << u"click"_s; };
    button.Click = [&] { log << u"button"_s; };
    clickAt(form, 40, 40); // both shapes
    clickAt(form, 65, 65); // the button over the shape
    EXPECT_EQ(log, QStringList({u"down 40,40"_s, u"click"_s, u"button"_s}));
    // A windowed control is drawn over every windowless one.
    EXPECT_EQ(drawnColour(form, 65, 65), button.widget()->grab().toImage().pixelColor(QPoint(10, 10)));
}

TEST(Windowless, LinesCrossInTheirStackingOrderAtTheirWidth)
{
    rt::Form form;
    form.setWidth(6000);
    form.setHeight(6000);
    form.Scale(0, 0, 100, 100);
    form.setBackColor(kFormColour);
    rt::Line across(form, u"Line1"_s);
    rt::Line down(form, u"Line2"_s);
    across.setX1(10);
    across.setY1(50);
    across.setX2(90);
    across.setY2(50);
    down.setX1(50);
    down.setY1(10);
    down.setX2(50);
    down.setY2(90);
    across.setBorderColor(kRed);
    down.setBorderColor(kBlue);
    for (rt::Line* l : {&across, &down})
        l->setBorderWidth(10);
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    runEventLoop();

    EXPECT_EQ(drawnColour(form, 50, 50), colour(kBlue));
    across.ZOrder(0);
    EXPECT_EQ(drawnColour(form, 50, 50), colour(kRed));
    // Ten pixels wide: four pixels off the axis is still the line, eight is the form.
    const QPoint onAxis = pixelOf(form, 25, 50);
    const QImage image = form.grab().toImage();
    EXPECT_EQ(image.pixelColor(onAxis + QPoint(0, 4)), colour(kRed));
    EXPECT_EQ(image.pixelColor(onAxis + QPoint(0, 8)), colour(kFormColour));

    across.setBorderColor(kGreen);
    EXPECT_EQ(shownColour(form, 25, 50), colour(kRed));
    across.Refresh();
    EXPECT_EQ(shownColour(form, 25, 50), colour(kGreen));
}

} // namespace
