#include <QDeadlineTimer>
#include <QWindow>

#include "runtime/controls/line.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

struct ShownForm : ::testing::Test {
    SquareForm form;
    rt::TextBox box{form, u"Text1"_s};

    void SetUp() override { box.Move(50, 50, 50, 50); }
    void show()
    {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        runEventLoop();
    }
};

TEST_F(ShownForm, ALayoutFillsTheClientAreaThatTheFrameLeavesEvenAfterAChangeOfScale)
{
    const QSize outer = form.size();
    form.setScaleMode(rt::vbPixels);
    show();
    ASSERT_NE(form.size(), outer);
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(box.widget()->geometry().bottomRight(), form.rect().bottomRight());
}

TEST_F(ShownForm, NeitherANewScaleNorANewSizeMovesAControl)
{
    rt::Line line(form, u"Line1"_s);
    line.setX2(30);
    line.setY2(70);
    show();
    const QRect place = box.widget()->geometry(), lineArea = line.paintedArea();

    const std::function<void()> changes[] = {
        [&] { form.Move(0, 0, 9000, 3000); },
        [&] { form.Scale(0, 100, 67, 0); },
        [&] { form.setWidth(4500); },
        [&] { form.setScaleMode(rt::vbPixels); },
    };
    for (const auto& change : changes) {
        change();
        runEventLoop();
        box.setLeft(box.Left()); // places it anew from its properties
        EXPECT_EQ(box.widget()->geometry(), place);
        EXPECT_EQ(line.paintedArea().center(), lineArea.center());
    }
    EXPECT_NEAR(box.Left(), place.left(), 0.5);
    EXPECT_EQ(form.ScaleWidth(), form.width());
}

// Hides and shows the form and runs the event loop over the exposures and what they post, but
// lets no timer fire.
void uncoverWithoutTimers(rt::Form& form)
{
    form.hide();
    form.show();
    for (QDeadlineTimer deadline(30000); !form.windowHandle()->isExposed() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

TEST_F(ShownForm, PaintFollowsExposureAndRefreshButNotItsOwnChanges)
{
    int paints = 0;
    form.Paint = [&] { box.setText(rt::Text(++paints)); };
    show();
    ASSERT_TRUE(eventually([&] { return paints == 1; }));

    // Covered and uncovered three times in a row: one burst of exposures, one Paint. The first
    // uncovering raises it once the burst of the first showing is over; the two after it fall in
    // its own burst, since no timer fires meanwhile, however slowly a loaded machine runs them.
    paints = 0;
    for (QDeadlineTimer deadline(30000); paints == 0 && !deadline.hasExpired();) {
        QTest::qWait(500); // quiet, the timers running, so that a burst can end
        uncoverWithoutTimers(form);
    }
    ASSERT_EQ(paints, 1);
    uncoverWithoutTimers(form);
    uncoverWithoutTimers(form);
    EXPECT_EQ(paints, 1);

    paints = 0;
    box.Move(10, 10);
    box.Refresh();
    runEventLoop();
    EXPECT_EQ(paints, 0);
    form.Refresh();
    runEventLoop();
    EXPECT_EQ(paints, 1);
}

TEST_F(ShownForm, ADoubleClickIsOneClick)
{
    int clicks = 0, presses = 0;
    form.Click = [&] { ++clicks; };
    form.MouseDown = [&](int, int, float, float) { ++presses; };
    show();
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, {20, 20});
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, {20, 20}, 500);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(presses, 2);
}

TEST_F(ShownForm, ADropOnADisabledControlIsTheForms)
{
    QPoint droppedAt;
    form.DragDrop = [&](rt::Control&, float x, float y) { droppedAt = QPointF(x, y).toPoint(); };
    box.DragDrop = [](rt::Control&, float, float) { ADD_FAILURE(); };
    show();
    box.setEnabled(false);
    box.Drag();
    clickAt(form, 60, 80);
    EXPECT_EQ(droppedAt, QPoint(60, 80));
}

} // namespace
