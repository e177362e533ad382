// The Line lesson: where it departs from the framework.
#include "lessons/graphic_scroll/line_lesson.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

// The low byte is red and the high byte blue, so 0x0000FF is red and 0xFFFF00 is cyan.
constexpr rt::Color kGreen = 0x00FF00, kRed = 0x0000FF, kCyan = 0xFFFF00, kRefreshColour = 0x008000;

class LineLesson : public StartedLesson<lessons::LineLesson> {
protected:
    // Targets count from 0: Line10 is 0, and Line20(0) and Line20(1) are 1 and 2. The index is
    // cast to an unsigned type after the 1 is taken off, so a negative t would read far outside
    // the array.
    rt::Line& line(int t) { return t == 0 ? lesson.Line10 : lesson.Line20[std::size_t(t) - 1]; }
    std::vector<rt::Color> colours() { return {line(0).BorderColor(), line(1).BorderColor(), line(2).BorderColor()}; }
    // Line20(1) starts at (370, 300) and rises 100 over 230 units, so at x = 485 it is at 300 -
    // 115 * 100 / 230 = 250, where the other two lines pass as well. The colour here therefore
    // tells which line is on top.
    QColor atCrossing() { return drawnColour(lesson, 485, 250); }
};

TEST_F(LineLesson, OpensInRefreshWithItsCounterPanel)
{
    EXPECT_EQ(lesson.windowTitle(), u"Lineのメソッド のトワリス"_s);
    EXPECT_EQ(lesson.SelectedMethod()->name, u"Refresh"_s);
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    EXPECT_EQ(lesson.Option32.Caption(), u"Refresh未使用"_s);
    EXPECT_FALSE(lesson.Option33.widget()->isVisible());
    EXPECT_FALSE(lesson.Option34.widget()->isVisible());
    for (rt::TextBox* box : {&lesson.panel.Text1, &lesson.panel.Text2, &lesson.panel.Text7}) {
        EXPECT_EQ(box->Text(), u"0"_s);
        EXPECT_EQ(box->Top(), 150.0f);
    }
    EXPECT_EQ(lesson.panel.Label3.Top(), 135.0f);
    EXPECT_EQ(colours(), std::vector<rt::Color>({kGreen, kRed, kCyan}));
    EXPECT_EQ(line(2).X1(), 370.0f);
    EXPECT_EQ(line(2).Y1(), 300.0f);
    EXPECT_EQ(line(0).BorderWidth(), 10);
    EXPECT_TRUE(lesson.Text200.Text().contains(
        u"\r\n   - Line10,Line20(0),Line20(1)の各コントロールにカウント数1000のとき,Refreshメソッドを実行します。\r\n"_s));
    EXPECT_TRUE(lesson.Text200.Text().contains(u"\r\n    - カウント数の欄に時間の経過を表示します。\r\n"_s));

    click(lesson.Command103);
    const QStringList about = lesson.Text200.Text().split(u"\r\n"_s);
    // An ASSERT, because about[18] would be out of range in a shorter text.
    ASSERT_EQ(about.size(), 23);
    EXPECT_EQ(about[0], u"[Lineのメソッドのトワリス]について"_s);
    EXPECT_EQ(about[18], u"   - 「Lineのプロパティのトワリス」"_s);
}

TEST_F(LineLesson, OnlyTheTickedLabelsStartADemonstration)
{
    // Taken before the first click, as the reference for the stacking order: a ZOrder run by
    // mistake would change this colour even if the BorderColors stayed the same.
    const QColor crossing = atCrossing();
    for (const QString& method : {u"Refresh"_s, u"ZOrder"_s}) {
        selectMethod(method);
        clickAt(lesson, 485, 250); // on all three lines
        clickAt(lesson, 420, 275); // on Line10 alone
        clickAt(lesson, 100, 300); // the window's background
        // With its switch off even the label must do nothing. The switch goes back on before the
        // next method, so that both passes start alike.
        lesson.Check52.setValue(rt::vbUnchecked);
        click(lesson.Label50);
        lesson.Check52.setValue(rt::vbChecked);
        EXPECT_EQ(colours(), std::vector<rt::Color>({kGreen, kRed, kCyan}));
        EXPECT_EQ(lesson.panel.Text1.Text(), u"0"_s);
        EXPECT_EQ(lesson.panel.Text2.Text(), u"0"_s);
        EXPECT_EQ(atCrossing(), crossing);
    }
}

TEST_F(LineLesson, RefreshTurnsTheLineGreenAndShowsItAtTheSplit)
{
    // The box paints "1000" twice, at the end of the first half of the count and at the start of
    // the second. The two samples thus lie on either side of the Refresh: red first, then the new
    // colour. The vector is declared before the spy that writes to it, so it outlives the spy.
    std::vector<QColor> atThousand;
    PaintSpy spy(lesson.panel.Text2, [&] {
        if (lesson.panel.Text2.Text() == u"1000")
            atThousand.push_back(shownColour(lesson, 400, 250));
    });
    click(lesson.Label50);
    EXPECT_EQ(colours(), std::vector<rt::Color>({kGreen, kRefreshColour, kCyan}));
    EXPECT_EQ(atThousand, std::vector<QColor>({rt::toQColor(kRed), rt::toQColor(kRefreshColour)}));
    EXPECT_EQ(lesson.panel.Text2.Text(), u"2000"_s);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"0"_s);
    EXPECT_EQ(lesson.panel.Text7.Text(), u"0"_s);
    // Choosing another usage undoes the demonstration, which gives the next run a red line and a
    // counter at 0 to start from.
    selectUsage(2);
    EXPECT_EQ(colours(), std::vector<rt::Color>({kGreen, kRed, kCyan}));
    EXPECT_EQ(lesson.panel.Text2.Text(), u"0"_s);

    // Without Refresh: the same colour for Line20(1), seen only once the count has ended.
    const float x = 420, y = 300 - 50.0f * 100 / 230; // on Line20(1) alone
    // The sample point is 50 units right of the start of Line20(1), where the line has risen 50 *
    // 100 / 230, about 21.7, which gives y of about 278.3.
    std::vector<QColor> seen;
    PaintSpy spy7(lesson.panel.Text7, [&] {
        if (lesson.panel.Text7.Text() == u"1000" || lesson.panel.Text7.Text() == u"2000")
            seen.push_back(shownColour(lesson, x, y));
    });
    click(lesson.Label51);
    EXPECT_EQ(line(2).BorderColor(), kRefreshColour);
    // Three samples, two at "1000" and one at "2000", are all still cyan although BorderColor has
    // already changed: the property is set at once, the screen follows later.
    EXPECT_EQ(seen, std::vector<QColor>(3, rt::toQColor(kCyan)));
    runEventLoop();
    EXPECT_EQ(shownColour(lesson, x, y), rt::toQColor(kRefreshColour));
}

TEST_F(LineLesson, ZOrderRestacksTheLinesWithoutMovingThem)
{
    selectMethod(u"ZOrder"_s);
    EXPECT_EQ(lesson.Option31.Caption(), u"ZOrder 0"_s);
    EXPECT_FALSE(onScreen(lesson.panel.Text1));
    EXPECT_EQ(line(0).X2(), 600.0f);
    EXPECT_EQ(line(0).Y2(), 300.0f);
    struct Step {
        rt::Label lessons::LineLesson::*label;
        int usage;
        rt::Color onTop;
    };
    // The steps build on one another and must stay in this order. Usage 2 sends cyan Line20(1) to
    // the back, which uncovers red; usage 1 then brings green Line10 to the front, and last
    // Line20(1).
    const Step steps[] = {
        {&lessons::LineLesson::Label51, 2, kRed},
        {&lessons::LineLesson::Label40, 1, kGreen},
        {&lessons::LineLesson::Label51, 1, kCyan},
    };
    for (const Step& s : steps) {
        selectUsage(s.usage);
        click(lesson.*s.label);
        EXPECT_EQ(atCrossing(), rt::toQColor(s.onTop));
    }
    // Neither the reset nor a new selection restores the order, nor touches the usage frame.
    click(lesson.Command101);
    selectMethod(u"ZOrder"_s);
    // Cyan is what the last step left on top.
    EXPECT_EQ(atCrossing(), rt::toQColor(kCyan));
    EXPECT_EQ(lesson.Frame2.Height(), 75.0f);
    EXPECT_EQ(lesson.Frame2.Width(), 125.0f);
}

} // namespace
