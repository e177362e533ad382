// The Image lesson where it departs from the framework: pictures at start-up, no SetFocus,
// targets without colour or enabled state, and a Refresh that starts the spreadsheet.
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "lessons/graphic_scroll/image_lesson.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/sample_drive.h"

using namespace testing_support;

namespace {

// In the order of the targets: picture t belongs to image(t).
const QStringList kPictures{u"OLEFL10.bmp"_s, u"OLEFL20.bmp"_s, u"OLEFL30.bmp"_s};

// Records what a counter box showed each time it was painted, and how often the target was.
class PaintLog : public QObject {
public:
    // Qt drops the filters by itself when the log is destroyed, so a log can live for one
    // demonstration and the next can watch other widgets.
    PaintLog(rt::Control& box, rt::Control& target) : box_(box), target_(target)
    {
        box.widget()->installEventFilter(this);
        target.widget()->installEventFilter(this);
    }
    QStringList shown; // the box's text at each of its paints; "*" for a paint of the target

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees a paint before the widget handles it, so the text noted is the one about
        // to be drawn. The cast is unchecked: the box passed in must be a TextBox.
        if (event->type() == QEvent::Paint)
            shown << (watched == target_.widget() ? u"*"_s : static_cast<rt::TextBox&>(box_).Text());
        // False lets the event go on to the widget; true would swallow it and nothing would be
        // painted.
        return false;
    }

private:
    rt::Control& box_;
    rt::Control& target_;
};

struct ImageLessonTest : ::testing::Test {
    SampleDrive drive;
    MessageBoxes boxes;
    // Made by start() and not by the fixture, because the lesson loads its pictures as it starts
    // and the drive must be filled first. As the last member it is also destroyed first, while the
    // drive and the boxes still exist.
    std::unique_ptr<lessons::ImageLesson> lesson;

    // Prepares the drive, then starts the lesson. Without the spreadsheet a file of that name is
    // still added, but one that can't be run. A failed assertion in here leaves this helper and
    // not the test that called it.
    void start(const QStringList& pictures = kPictures, bool spreadsheet = true)
    {
        drive.addPictures(pictures);
        if (spreadsheet)
            drive.addProgram(kSpreadsheet);
        else
            drive.addFile(kSpreadsheet, "no program");
        lesson = std::make_unique<lessons::ImageLesson>();
        lesson->Show();
        // Refresh paints only a window that is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lesson.get()));
    }
    void selectMethod(const QString& m) { click(methodOption(*lesson, m)); }
    void selectUsage(int u) { click(lesson->usageOption(u)); }
    rt::Image& image(int t) { return static_cast<rt::Image&>(lesson->target(t)); }
    // The three counters in the order of the targets they belong to: 0, 1 and 2.
    QStringList counts() const
    {
        return {lesson->panel.Text1.Text(), lesson->panel.Text2.Text(), lesson->panel.Text7.Text()};
    }
};

TEST_F(ImageLessonTest, StartsWithEachImageShowingItsPictureAtHome)
{
    start();
    EXPECT_TRUE(boxes.shown.empty());
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        const QImage file(drive.local(u"rumo_file12/"_s + kPictures[t]));
        EXPECT_EQ(image(t).Picture().image().size(), file.size());
        // Homes are 90 units apart: 370, 460 and 550. With a width of 80 that leaves a gap of 10
        // between images.
        EXPECT_EQ(image(t).Left(), 370.0f + 90.0f * float(t));
        EXPECT_EQ(image(t).Top(), 250.0f);
        EXPECT_EQ(image(t).Width(), 80.0f);
        EXPECT_EQ(image(t).Height(), 100.0f);
    }
    EXPECT_EQ(lesson->PicturePath, u"C:\\rumo_file12\\OLEFL30.bmp"_s);
    // The first picture is larger than its image: what shows is its top left corner.
    const QImage shown = image(0).widget()->grab().toImage();
    const QImage file(drive.local(u"rumo_file12/OLEFL10.bmp"_s));
    // The comparison needs a picture larger than the image: the last pixel shown must equal the
    // file's pixel at the same place, which a picture scaled to fit would not give.
    ASSERT_LT(shown.width(), file.width());
    ASSERT_LT(shown.height(), file.height());
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1),
              file.pixelColor(shown.width() - 1, shown.height() - 1));

    EXPECT_EQ(lesson->Caption(), u"Imageのメソッド のトワリス"_s);
    EXPECT_EQ(lesson->Label100.Left(), 240.0f);
    EXPECT_EQ(int(lesson->methods().size()), 6);
    EXPECT_FALSE(methodNames(*lesson).contains(u"SetFocus"_s));
    // Options count from 1, so with six methods and no SetFocus among them ZOrder is the last.
    EXPECT_EQ(lesson->Option(6).Caption(), u"ZOrder"_s);
    EXPECT_EQ(lesson->Frame1.Height(), 160.0f);
    EXPECT_TRUE(lesson->Text200.Text().startsWith(u"1.[Dragの説明と主要ポイント]\r\n"_s));
}

TEST_F(ImageLessonTest, EachPictureFillsItsImageInThePileOnAFullHdScreen)
{
    start();
    for (int t = 0; t < 3; ++t) {
        const QSize size = image(t).Picture().image().size();
        // In the pile an image is 200 by 100 units. Worked out in whole numbers, 1920 * 19 / 20 is
        // 1824, times 200 / 655 is 556, and the 1 added makes up for the fraction cut off: at
        // least 557 pixels. The height comes to 191 in the same way.
        EXPECT_GE(size.width(), 1920 * 19 / 20 * 200 / 655 + 1) << t;
        EXPECT_GE(size.height(), 1080 * 18 / 20 * 100 / 510 + 1) << t;
    }
}

TEST_F(ImageLessonTest, MissingPicturesShowError53OnceAndTheOthersLoad)
{
    start({u"OLEFL20.bmp"_s});
    // Two files are missing but one box appears, and it names the first of them.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastIsError(53));
    EXPECT_TRUE(boxes.shown.back().text.contains(u"OLEFL10.bmp"_s));
    EXPECT_TRUE(image(0).Picture().isEmpty());
    EXPECT_FALSE(image(1).Picture().isEmpty());
    EXPECT_TRUE(image(2).Picture().isEmpty());
    EXPECT_EQ(image(2).Left(), 550.0f);
    EXPECT_TRUE(lesson->isVisible());
    EXPECT_TRUE(lesson->Text200.Text().startsWith(u"1.[Dragの説明と主要ポイント]"_s));
    // The lesson must stay usable after the error: the pile is still laid out, with the image at
    // its width of 200.
    selectMethod(u"ZOrder"_s);
    EXPECT_EQ(image(1).Width(), 200.0f);
}

TEST_F(ImageLessonTest, RefreshStartsTheSpreadsheetThenCountsSplitByUsageAndTarget)
{
    start();
    selectMethod(u"Refresh"_s);
    struct Case {
        int usage, target;
        int split;      // the value shown twice
        bool refreshed; // the image painted once, between the two
    };
    // Usage and target both matter: without a refresh, target 0 splits the count at 1000 and
    // target 2 at 500.
    const Case cases[] = {
        {1, 1, 500, true},
        {2, 0, 1000, false},
        {2, 2, 500, false},
    };
    int started = 0;
    for (const Case& c : cases) {
        // Usage and target as two digits: 20 is usage 2 on target 0.
        SCOPED_TRACE(c.usage * 10 + c.target);
        selectUsage(c.usage);
        rt::TextBox* box[] = {&lesson->panel.Text1, &lesson->panel.Text2, &lesson->panel.Text7};
        // Made anew for each case, after the usage is selected, so that it watches the right pair
        // and begins with an empty list.
        PaintLog log(*box[c.target], image(c.target));
        click(image(c.target));
        // The starts add up over the whole test, so the number awaited grows by one with each
        // demonstration.
        ASSERT_TRUE(drive.waitForStarts(++started));
        QStringList expected;
        for (int n = 1; n <= c.split; ++n)
            expected << QString::number(n);
        if (c.refreshed)
            expected << u"*"_s;
        // Begins at split again, not at split + 1, because that value is painted twice. For the
        // first case this gives 500 entries, the star and 1501 more, 2002 in all.
        for (int n = c.split; n <= 2000; ++n)
            expected << QString::number(n);
        EXPECT_EQ(log.shown, expected);
        // The counter ends one past the last value shown.
        EXPECT_EQ(lesson->Counter.value(), 2001);
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(image(0).BackColor(), image(1).BackColor()); // no colour is set

    // A usage with no caption: the spreadsheet starts, nothing is counted.
    selectUsage(1); // the counter boxes back to "0"
    selectUsage(3);
    click(lesson->Label51);
    EXPECT_TRUE(drive.waitForStarts(++started));
    EXPECT_EQ(counts(), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
}

TEST_F(ImageLessonTest, RefreshWithoutTheSpreadsheetShowsError53AndCountsNothing)
{
    start(kPictures, false);
    selectMethod(u"Refresh"_s);
    // Hidden beforehand, so that the check for visibility below can tell whether the demonstration
    // got as far as showing it.
    image(1).setVisible(false);
    click(lesson->Label50);
    EXPECT_TRUE(boxes.lastIsError(53));
    EXPECT_TRUE(image(1).Visible()); // made visible before the start
    EXPECT_EQ(lesson->panel.Text2.Text(), u"0"_s);
    selectMethod(u"Move"_s);
    EXPECT_TRUE(lesson->Text200.Text().startsWith(u"1.[Moveの説明と主要ポイント]"_s));
}

TEST_F(ImageLessonTest, UsageHandlersOnlySelectExceptTheCounterPanelUnderRefresh)
{
    start();
    selectMethod(u"Refresh"_s);
    // A value that neither a reset nor a finished count leaves, so it shows whether a usage has
    // touched the box.
    lesson->panel.Text1.setText(u"55"_s);
    for (int u : {3, 4}) {
        selectUsage(u);
        EXPECT_EQ(lesson->SelectedUsage(), u);
        EXPECT_EQ(lesson->panel.Text1.Text(), u"55"_s);
    }
    selectUsage(2);
    EXPECT_EQ(counts(), (QStringList{u"0"_s, u"0"_s, u"0"_s}));

    selectMethod(u"Drag"_s);
    image(1).setEnabled(false); // nothing in this lesson puts it back
    selectUsage(2);
    selectUsage(1);
    EXPECT_FALSE(image(1).Enabled());
    click(lesson->Command101);
    EXPECT_FALSE(image(1).Enabled());
}

TEST_F(ImageLessonTest, ResetAndMoveResetPutTheImagesHomeAndLeaveFrame2)
{
    start();
    // Checked first so that the 90 set further down is known to differ from the starting width.
    EXPECT_EQ(lesson->Frame2.Width(), 125.0f);
    selectMethod(u"ZOrder"_s);
    EXPECT_EQ(image(2).Left(), 410.0f);
    EXPECT_EQ(image(2).Top(), 240.0f);
    EXPECT_EQ(image(2).Width(), 200.0f);
    lesson->Frame2.setWidth(90); // whatever it holds stays
    click(lesson->Command101);
    EXPECT_EQ(image(2).Left(), 550.0f);
    EXPECT_EQ(image(2).Width(), 80.0f);
    EXPECT_EQ(lesson->Frame2.Width(), 90.0f);

    selectMethod(u"Move"_s);
    selectUsage(3);
    // Two clicks under usage 3 take the image to 30, well away from its home at 460, so that the
    // return under usage 4 can be seen.
    click(image(1));
    click(image(1));
    EXPECT_EQ(image(1).Left(), 30.0f);
    selectUsage(4);
    click(lesson->Label50);
    EXPECT_EQ(image(1).Left(), 460.0f);
    EXPECT_EQ(image(1).Top(), 250.0f);
    EXPECT_EQ(image(1).Height(), 100.0f);
    EXPECT_FALSE(image(1).Picture().isEmpty()); // pictures stay through everything
}

TEST_F(ImageLessonTest, ClickOnAnImageIsItsOwnNotTheWindows)
{
    start();
    selectMethod(u"OLEDrag"_s);
    click(image(2));
    // A single box: had the click been passed on to the window as well, a second report could
    // follow. The name in the text is that of the target clicked.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.back().text, u"Image20(1) でOLEStartDragイベントが発生しました。"_s);
    EXPECT_EQ(lesson->panel.Text1.Text(), u"Image20(1) でOLEStartDragイベントが発生。"_s);
}

TEST_F(ImageLessonTest, TextsWithTheImageNames)
{
    start();
    auto lines = [&](const QString& method) { return shownLines(*lesson, method); };
    const fw::Lines refresh = lines(u"Refresh"_s);
    // Guards the indexing below, which reaches entry 12.
    ASSERT_EQ(refresh.size(), 16);
    EXPECT_EQ(refresh[7], u"    - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"_s);
    EXPECT_EQ(refresh[12],
              u"    　その時点での変化を確認します。ただし、Image10は、設定が異なるために変化しません。"_s);
    EXPECT_EQ(
        lines(u"Move"_s)[5],
        u"  (3) [XおよびY軸方向] の場合:各コントロールか各ラベルImage10、Image20(0)、Image20(1)をクリックします。"_s);
    EXPECT_EQ(lines(u"OLEDrag"_s).back(), u"   - さらに詳しくは、「Image のイベントのトワリス」をお試しください。"_s);
    selectMethod(u"Refresh"_s);
    // The text shown closes with a line of three blanks, which belongs to the expected ending.
    EXPECT_TRUE(lesson->Text200.Text().endsWith(u"(1)の場合の変化を比較確認します。\r\n   "_s));
    click(lesson->Command103);
    EXPECT_TRUE(lesson->Text200.Text().startsWith(u"[Imageのメソッドのトワリス]について\r\n"_s));
}

} // namespace
