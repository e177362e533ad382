// The HScrollBar and VScrollBar lessons where they depart from the framework: bars that raise
// no lesson events, Values in the place of colours, a Refresh that starts the spreadsheet, and
// each orientation's places and texts.
#include <QScrollBar>
#include <functional>

#include "lessons/graphic_scroll/scrollbar_lesson.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/sample_drive.h"

using namespace testing_support;

namespace {

// What each orientation's lesson shows.
template <class Lesson>
struct Expected;

// The values differ between the orientations in more than the control's name, so each lesson has
// its own specialisation and the typed tests read them through E.
template <>
struct Expected<lessons::HScrollBarLesson> {
    static inline const QString control = u"HScrollBar"_s;
    // Left, top, width, height: the horizontal bars lie below one another, 70 units apart.
    static inline const fw::Box homes[3] = {{370, 200, 250, 50}, {370, 270, 250, 50}, {370, 340, 250, 50}};
    // Each box is 30 right of and 20 below the one before, so that every bar keeps a strip that
    // the next one does not cover.
    static inline const fw::Box pile[3] = {{370, 200, 200, 100}, {400, 220, 200, 100}, {430, 240, 200, 100}};
    static constexpr int refreshLines = 15;
    static inline const QString refreshLast =
        u"    - HScroll10,HScroll20(0),HScroll20(1)の各コントロールに書き込まれた内容をRefreshメソッドを使用していないので、カウント終了後に表示されます。"_s;
    static inline const QString aboutLine13 =
        u"   - 使用されたメソッドの結果を確認する方法についての説明をしています。"_s;
};

template <>
struct Expected<lessons::VScrollBarLesson> {
    static inline const QString control = u"VScrollBar"_s;
    // Upright bars stand side by side instead, 90 units apart with the same top.
    static inline const fw::Box homes[3] = {{390, 200, 50, 150}, {480, 200, 50, 150}, {570, 200, 50, 150}};
    static inline const fw::Box pile[3] = {{420, 150, 100, 200}, {450, 180, 100, 200}, {480, 210, 100, 200}};
    static constexpr int refreshLines = 16;
    static inline const QString refreshLast = u"   　(1)の場合の変化を比較確認します。"_s;
    // This sentence differs from the horizontal one near its end, so the two lessons cannot share
    // one string.
    static inline const QString aboutLine13 =
        u"   - 使用されたメソッドの結果を確認する方法についての説明しています。"_s;
};

template <class Lesson>
class ScrollBarLessonTest : public StartedLesson<Lesson> {
protected:
    using E = Expected<Lesson>;
    SampleDrive drive;

    // The base class depends on the template parameter, so its members are found only through
    // this->.
    rt::ScrollBar& bar(int t) { return this->lesson.bar(t); }
    QList<int> values() { return {bar(0).Value(), bar(1).Value(), bar(2).Value()}; }
    QStringList counts()
    {
        return {this->lesson.panel.Text1.Text(), this->lesson.panel.Text2.Text(), this->lesson.panel.Text7.Text()};
    }
    // The windowed control that lies in front at a point of the window (user units).
    QWidget* frontAt(float x, float y) { return this->lesson.childAt(pixelOf(this->lesson, x, y)); }
};

// A learner's click on the arrow that adds to the Value, then on the middle of the track.
void scrollForward(rt::ScrollBar& bar)
{
    // The cast gives null if the widget is no QScrollBar. The ASSERT then leaves this helper but
    // not the calling test, which goes on to its own checks.
    auto* w = qobject_cast<QScrollBar*>(bar.widget());
    ASSERT_NE(w, nullptr);
    // Three pixels in from the right or bottom end, halfway across the bar, which is on the arrow
    // that adds.
    const QPoint arrow = w->orientation() == Qt::Horizontal ? QPoint(w->width() - 3, w->height() / 2)
                                                            : QPoint(w->width() / 2, w->height() - 3);
    QTest::mouseClick(w, Qt::LeftButton, {}, arrow);
    // At so low a Value the scroll box is still near the start, so the middle of the track lies
    // ahead of it and the click pages forward. The two clicks together take the Value from 0 to 2.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

using Lessons = ::testing::Types<lessons::HScrollBarLesson, lessons::VScrollBarLesson>;
// Every TYPED_TEST below runs once for each of the two lessons.
TYPED_TEST_SUITE(ScrollBarLessonTest, Lessons);

TYPED_TEST(ScrollBarLessonTest, OpensWithSixMethodsAndTheBarsHomeAtValue0)
{
    auto& l = this->lesson;
    EXPECT_EQ(l.windowTitle(), TestFixture::E::control + u"のメソッド のトワリス"_s);
    EXPECT_EQ(l.Label100.Left(), 220.0f);
    EXPECT_EQ(l.Frame1.Height(), 155.0f);
    EXPECT_EQ(l.Frame2.Width(), 130.0f);
    EXPECT_EQ(int(l.methods().size()), 6);
    // The bars offer no OLEDrag, so the option numbers checked next belong to a list of six: 3 is
    // Refresh and 6 is ZOrder.
    EXPECT_FALSE(methodNames(l).contains(u"OLEDrag"_s));
    EXPECT_EQ(l.Option(3).Caption(), u"Refresh"_s);
    EXPECT_EQ(l.Option(6).Caption(), u"ZOrder"_s);
    EXPECT_EQ(this->values(), (QList<int>{0, 0, 0}));
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(boxOf(this->bar(t)), TestFixture::E::homes[t]);
    }
    EXPECT_TRUE(l.Text200.Text().startsWith(u"1.[Dragの説明と主要ポイント]\r\n"_s));
}

TYPED_TEST(ScrollBarLessonTest, ClicksOnABarOnlyScrollItWhileTheWindowStartsTarget10)
{
    auto& l = this->lesson;
    // The program has to be there, or an empty list of starts would not prove that the clicks
    // started nothing.
    this->drive.addProgram(kSpreadsheet);
    for (const QString& method : {u"Refresh"_s, u"Move"_s}) {
        SCOPED_TRACE(method.toStdString());
        this->selectMethod(method);
        // Read after the method is selected, because the panel's contents depend on the method.
        const QStringList panel = this->counts();
        for (int t = 0; t < 3; ++t) {
            scrollForward(this->bar(t));
            // Also 2 in the second pass, not 4: selecting Move has put the Values back to 0.
            EXPECT_EQ(this->bar(t).Value(), 2);
            EXPECT_EQ(boxOf(this->bar(t)), TestFixture::E::homes[t]);
        }
        EXPECT_TRUE(this->drive.starts().isEmpty());
        EXPECT_EQ(this->counts(), panel);
    }

    // Under "X軸方向" a click on the background moves target 10, only while its switch is on.
    this->selectMethod(u"Move"_s);
    l.Check51.setValue(rt::vbUnchecked);
    clickAt(l, 300, 250);
    EXPECT_EQ(this->bar(0).Left(), TestFixture::E::homes[0].left);
    l.Check51.setValue(rt::vbChecked);
    clickAt(l, 300, 250);
    // The move does not go on from the home position of 370 or 390: its first run lands at 20.
    EXPECT_EQ(this->bar(0).Left(), 20.0f);
}

TYPED_TEST(ScrollBarLessonTest, ZOrderPilesTheBarsAndLabelClicksRestackThem)
{
    auto& l = this->lesson;
    this->selectMethod(u"Refresh"_s);
    // A Value that the selection of ZOrder has to clear, so that the zeros checked next are not
    // just left over.
    this->bar(1).setValue(5000);
    this->selectMethod(u"ZOrder"_s);
    EXPECT_EQ(this->values(), (QList<int>{0, 0, 0}));
    EXPECT_FALSE(onScreen(l.panel.Text7));
    EXPECT_FALSE(onScreen(l.panel.Label1));
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(boxOf(this->bar(t)), TestFixture::E::pile[t]);
    }
    // Where all three overlap, and where only the first two do.
    const fw::Box* pile = TestFixture::E::pile;
    // Five units inside the corner of the third box is inside all three; five inside the second
    // box's corner is still outside the third. For the horizontal bars these are (435, 245) and
    // (405, 225), and the third box begins at (430, 240).
    const QPointF all(pile[2].left + 5, pile[2].top + 5), firstTwo(pile[1].left + 5, pile[1].top + 5);
    struct Step {
        int usage;
        QWidget* atAll;
        QWidget* atFirstTwo;
    };
    // Usage 1 brings bar 1 to the front, so it shows at both points. Usage 2 sends it to the back:
    // bar 2 then covers the common area, and bar 0 shows where bar 2 does not reach. One point
    // alone could not tell the order of all three.
    const Step steps[] = {
        {1, this->bar(1).widget(), this->bar(1).widget()},
        {2, this->bar(2).widget(), this->bar(0).widget()},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.usage);
        this->selectUsage(s.usage);
        click(l.Label50);
        EXPECT_EQ(this->frontAt(float(all.x()), float(all.y())), s.atAll);
        EXPECT_EQ(this->frontAt(float(firstTwo.x()), float(firstTwo.y())), s.atFirstTwo);
    }
    click(l.Command101);
    this->selectMethod(u"ZOrder"_s);
    // Bar 0 still hides bar 1 here, so neither the reset nor selecting ZOrder again restores the
    // stacking order.
    EXPECT_EQ(this->frontAt(float(firstTwo.x()), float(firstTwo.y())), this->bar(0).widget());
}

TYPED_TEST(ScrollBarLessonTest, TextsOfTheOrientation)
{
    auto& l = this->lesson;
    const fw::Lines refresh = shownLines(l, u"Refresh"_s);
    // An ASSERT, as back() on an empty list is undefined.
    ASSERT_EQ(refresh.size(), TestFixture::E::refreshLines);
    EXPECT_EQ(refresh.back(), TestFixture::E::refreshLast);
    const QString names = l.target(0).fullName() + u"、"_s + l.target(1).fullName() + u"、"_s + l.target(2).fullName();
    EXPECT_EQ(shownLines(l, u"Move"_s)[5],
              u"  (3) [XおよびY軸方向] の場合:各コントロールか各ラベル"_s + names + u"をクリックします。"_s);
    click(l.Command103);
    const QStringList about = l.Text200.Text().split(u"\r\n"_s);
    EXPECT_EQ(about[0], u"["_s + TestFixture::E::control + u"のメソッドのトワリス]について"_s);
    EXPECT_EQ(about[12], TestFixture::E::aboutLine13);
}

// A plain TEST without the fixture, so it creates and shows its own lesson.
TEST(VScrollBarLessonTexts, RefreshTextIsTheFrameworksWithTheSpreadsheetLineAndCount500)
{
    lessons::VScrollBarLesson lesson;
    lesson.Show();
    const fw::Lines refresh = shownLines(lesson, u"Refresh"_s);
    ASSERT_EQ(refresh.size(), 16);
    EXPECT_EQ(refresh[1], u" 　- コントロールを強制的に更新します。"_s);
    EXPECT_EQ(refresh[7], u"   - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"_s);
    EXPECT_EQ(
        refresh[11],
        u"   - VScroll10,VScroll20(0),VScroll20(1)の各コントロールにカウント数500のとき,Refreshメソッドを実行します。"_s);
}

// The horizontal lesson stands for both in the flow that they share.
class HScrollBarLessonTest : public ScrollBarLessonTest<lessons::HScrollBarLesson> {};

TEST_F(HScrollBarLessonTest, ResetAndTheCounterPanelPutTheValuesBackTo0)
{
    selectMethod(u"Refresh"_s);
    EXPECT_EQ(lesson.panel.Text1.Top(), 150.0f);
    EXPECT_EQ(lesson.panel.Label3.Top(), 135.0f);
    struct Case {
        const char* step;
        std::function<void()> act;
        QList<int> values;
        QStringList counts;
    };
    // The rows share one lesson and run in order. The third presses the reset button, which leaves
    // Drag selected, and that is why the fourth tests a usage of Drag. Refresh's second usage
    // zeroes the bars and counters, its third keeps them, and the reset zeroes the bars but
    // empties the boxes.
    const Case cases[] = {
        {"Option32 under Refresh", [&] { selectUsage(2); }, {0, 0, 0}, {u"0"_s, u"0"_s, u"0"_s}},
        {"Option33 under Refresh", [&] { selectUsage(3); }, {7, 8, 9}, {u"7"_s, u"8"_s, u"9"_s}},
        {"the reset button", [&] { click(lesson.Command101); }, {0, 0, 0}, {{}, {}, {}}},
        {"Option31 under Drag", [&] { selectUsage(1); }, {7, 8, 9}, {u"7"_s, u"8"_s, u"9"_s}},
    };
    // Set away from 130 before the loop, so that the width checked at the end must come from the
    // reset in the third row.
    lesson.Frame2.setWidth(90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        rt::TextBox* counters[] = {&lesson.panel.Text1, &lesson.panel.Text2, &lesson.panel.Text7};
        for (int t = 0; t < 3; ++t) {
            // Bars and counters get 7, 8 and 9 before every row, so that a target left out or
            // mixed up with another shows in the result.
            bar(t).setValue(7 + t);
            counters[t]->setText(QString::number(7 + t));
        }
        c.act();
        EXPECT_EQ(values(), c.values);
        EXPECT_EQ(counts(), c.counts);
    }
    EXPECT_EQ(lesson.Frame2.Width(), 130.0f); // the reset put it back
    EXPECT_FALSE(onScreen(lesson.panel.Text7));
}

// What the screen showed, in order: the counter box's text at each of its paints, and "*" with
// the bar's scroll box position at each of the bar's.
struct ShownLog {
    // Declared before the spies, because their callbacks append to it: it is built first and
    // destroyed last. The callbacks also hold this, so the log must stay where it was built.
    QStringList shown;
    PaintSpy box, bar;
    ShownLog(rt::TextBox& counter, rt::ScrollBar& target)
        : box(counter, [this, &counter] { shown << counter.Text(); }), bar(target, [this, &target] {
              // The widget's own position, not the control's Value: without a Refresh the Value
              // changes first and the widget follows later.
              shown << u"*"_s + QString::number(static_cast<QScrollBar*>(target.widget())->value());
          })
    {
    }
};

TEST_F(HScrollBarLessonTest, RefreshMovesTheBarAndStartsTheSpreadsheetUnderEveryUsage)
{
    drive.addProgram(kSpreadsheet);
    selectMethod(u"Refresh"_s);
    rt::Label* labels[] = {&lesson.Label40, &lesson.Label50, &lesson.Label51};
    rt::TextBox* counters[] = {&lesson.panel.Text1, &lesson.panel.Text2, &lesson.panel.Text7};
    struct Case {
        int usage, target;
        bool counted, refreshed;
    };
    // Usage 1 counts and refreshes, usage 2 counts without a Refresh, and usages 3 and 4 do not
    // count. The Values run from (5000, 0, 0) to (0, 5000, 0), because usage 2 zeroes the bars
    // first, then to (0, 5000, 5000) and (5000, 5000, 5000). Bar 0 is thus at 0 again when the
    // last row moves it.
    const Case cases[] = {
        {1, 0, true, true},
        {2, 1, true, false},
        {3, 2, false, false},
        {4, 0, false, false},
    };
    int started = 0;
    for (const Case& c : cases) {
        // The trace number holds both: 21 is usage 2 with target 1.
        SCOPED_TRACE(c.usage * 10 + c.target);
        selectUsage(c.usage);
        // Paints still pending from the new usage must be over before the log starts, or they
        // would come first in it.
        runEventLoop();
        // Based on the Values as they stand, not on zeros, since usages 3 and 4 keep what earlier
        // rows left in the other bars.
        QList<int> expectedValues = values();
        expectedValues[c.target] = 5000;
        const QStringList countsBefore = counts();
        ShownLog log(*counters[c.target], bar(c.target));
        click(*labels[c.target]);
        // The starts add up over the rows, so row n waits for the nth.
        ASSERT_TRUE(drive.waitForStarts(++started));
        // A counted run shows 1 to 1000 and then 1000 to 2000, so 1000 appears twice and the
        // Refresh falls between the two. With the bar's one paint that makes 1000 + 1001 + 1 =
        // 2002 entries, whether the bar paints in the middle or at the end.
        QStringList expected;
        if (c.counted) {
            // Nothing but the box paints during the count, and the bar only at its Refresh.
            for (int n = 1; n <= 1000; ++n)
                expected << QString::number(n);
            if (c.refreshed)
                expected << u"*5000"_s;
            for (int n = 1000; n <= 2000; ++n)
                expected << QString::number(n);
        }
        runEventLoop();
        // Without a Refresh the bar shows its new Value once the demonstration is over.
        if (!c.refreshed)
            expected << u"*5000"_s;
        // Later repaints of the same state are cut off before the comparison. Joining the lists
        // makes a failure show the whole sequence.
        EXPECT_EQ(log.shown.mid(0, expected.size()).join(u' '), expected.join(u' '));
        EXPECT_EQ(values(), expectedValues);
        if (c.counted)
            EXPECT_EQ(counters[c.target]->Text(), u"2000"_s);
        else
            EXPECT_EQ(counts(), countsBefore);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HScrollBarLessonTest, RefreshWithoutTheSpreadsheetShowsError53AfterMovingTheBar)
{
    // The file exists but is not a program that can be started, so the start fails with error 53.
    drive.addFile(kSpreadsheet, "no program");
    selectMethod(u"Refresh"_s);
    click(lesson.Label51);
    EXPECT_TRUE(boxes.lastIsError(53));
    // The Value is set before the start is tried, so the failure does not undo it.
    EXPECT_EQ(bar(2).Value(), 5000);
    runEventLoop();
    EXPECT_EQ(static_cast<QScrollBar*>(bar(2).widget())->value(), 5000);
    // The error ends the demonstration before the count, so the counter has not moved.
    EXPECT_EQ(lesson.panel.Text7.Text(), u"0"_s);
}

} // namespace
