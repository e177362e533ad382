// The Image lesson where it departs from the framework: pictures at start-up, no SetFocus,
// targets without colour or enabled state, and a Refresh that starts the spreadsheet.
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "image_lesson.h"
#include "lesson_fixture.h"
#include "sample_drive.h"

using namespace testing_support;

namespace {

const QStringList kPictures{QStringLiteral("OLEFL10.bmp"), QStringLiteral("OLEFL20.bmp"), QStringLiteral("OLEFL30.bmp")};
const QString kSpreadsheet = QStringLiteral("Program Files/Microsoft Office/Office/Excel");

// Records what a counter box showed each time it was painted, and how often the target was.
class PaintLog : public QObject {
public:
    PaintLog(rt::Control& box, rt::Control& target) : box_(box), target_(target)
    {
        box.widget()->installEventFilter(this);
        target.widget()->installEventFilter(this);
    }
    QStringList shown;   // the box's text at each of its paints; "*" for a paint of the target

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            shown << (watched == target_.widget() ? QStringLiteral("*") : static_cast<rt::TextBox&>(box_).Text());
        return false;
    }

private:
    rt::Control& box_;
    rt::Control& target_;
};

struct ImageLessonTest : ::testing::Test {
    SampleDrive drive;
    MessageBoxes boxes;
    std::unique_ptr<lessons::ImageLesson> lesson;

    void start(const QStringList& pictures = kPictures, bool spreadsheet = true)
    {
        drive.addPictures(pictures);
        if (spreadsheet)
            drive.addProgram(kSpreadsheet);
        lesson = std::make_unique<lessons::ImageLesson>();
        lesson->Start();
        // Refresh paints only a window that is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lesson.get()));
    }
    void selectMethod(const QString& m) { click(lesson->Option(lesson->methodOption(m))); }
    void selectUsage(int u)
    {
        rt::OptionButton* options[] = {&lesson->Option31, &lesson->Option32, &lesson->Option33, &lesson->Option34};
        click(*options[u - 1]);
    }
    rt::Image& image(int t) { return static_cast<rt::Image&>(lesson->target(t)); }
    QStringList counts() const { return {lesson->Text1.Text(), lesson->Text2.Text(), lesson->Text7.Text()}; }
};

TEST_F(ImageLessonTest, StartsWithEachImageShowingItsPictureAtHome)
{
    start();
    EXPECT_TRUE(boxes.shown.empty());
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        const QImage file(drive.local(QStringLiteral("rumo_file12/") + kPictures[t]));
        EXPECT_EQ(image(t).Picture().image().size(), file.size());
        EXPECT_EQ(image(t).Left(), 370.0f + 90.0f * float(t));
        EXPECT_EQ(image(t).Top(), 250.0f);
        EXPECT_EQ(image(t).Width(), 80.0f);
        EXPECT_EQ(image(t).Height(), 100.0f);
    }
    EXPECT_EQ(lesson->PicturePath, QStringLiteral("C:\\rumo_file12\\OLEFL30.bmp"));
    // The first picture is larger than its image: what shows is its top left corner.
    const QImage shown = image(0).widget()->grab().toImage();
    const QImage file(drive.local(QStringLiteral("rumo_file12/OLEFL10.bmp")));
    ASSERT_LT(shown.width(), file.width());
    ASSERT_LT(shown.height(), file.height());
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), file.pixelColor(shown.width() - 1, shown.height() - 1));

    EXPECT_EQ(lesson->Caption(), QStringLiteral("Imageのメソッド のトワリス"));
    EXPECT_EQ(lesson->Label100.Left(), 240.0f);
    EXPECT_EQ(lesson->methodCount(), 6);
    EXPECT_EQ(lesson->methodOption(QStringLiteral("SetFocus")), 0);
    EXPECT_EQ(lesson->Option(6).Caption(), QStringLiteral("ZOrder"));
    EXPECT_EQ(lesson->Frame1.Height(), 160.0f);
    EXPECT_TRUE(lesson->Text200.Text().startsWith(QStringLiteral("1.[Dragの説明と主要ポイント]\r\n")));
}

TEST_F(ImageLessonTest, MissingPictureShowsError53AndTheLessonGoesOn)
{
    start({QStringLiteral("OLEFL10.bmp"), QStringLiteral("OLEFL30.bmp")});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastIsError(53));
    EXPECT_TRUE(boxes.shown.back().text.contains(QStringLiteral("OLEFL20.bmp")));
    // The picture step stops at the missing file; the rest of start-up runs.
    EXPECT_FALSE(image(0).Picture().isEmpty());
    EXPECT_TRUE(image(1).Picture().isEmpty());
    EXPECT_TRUE(image(2).Picture().isEmpty());
    EXPECT_EQ(lesson->PicturePath, QStringLiteral("C:\\rumo_file12\\OLEFL20.bmp"));
    EXPECT_EQ(image(2).Left(), 550.0f);
    EXPECT_TRUE(lesson->isVisible());
    EXPECT_TRUE(lesson->Text200.Text().startsWith(QStringLiteral("1.[Dragの説明と主要ポイント]")));
    selectMethod(QStringLiteral("ZOrder"));
    EXPECT_EQ(image(1).Width(), 200.0f);
}

TEST_F(ImageLessonTest, RefreshStartsTheSpreadsheetThenCountsSplitByUsageAndTarget)
{
    start();
    selectMethod(QStringLiteral("Refresh"));
    struct Case {
        int usage, target;
        int split;           // the value shown twice
        bool refreshed;      // the image painted once, between the two
    };
    const Case cases[] = {
        {1, 1, 500, true},
        {2, 0, 1000, false},
        {2, 2, 500, false},
    };
    int started = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usage * 10 + c.target);
        selectUsage(c.usage);
        rt::TextBox* box[] = {&lesson->Text1, &lesson->Text2, &lesson->Text7};
        PaintLog log(*box[c.target], image(c.target));
        click(image(c.target));
        ASSERT_TRUE(drive.waitForStarts(++started));
        QStringList expected;
        for (int n = 1; n <= c.split; ++n)
            expected << QString::number(n);
        if (c.refreshed)
            expected << QStringLiteral("*");
        for (int n = c.split; n <= 2000; ++n)
            expected << QString::number(n);
        EXPECT_EQ(log.shown, expected);
        EXPECT_EQ(lesson->Counter.value(), 2001);
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(image(0).BackColor(), image(1).BackColor());  // no colour is set

    // A usage with no caption: the spreadsheet starts, nothing is counted.
    selectUsage(1);   // the counter boxes back to "0"
    selectUsage(3);
    click(lesson->Label51);
    EXPECT_TRUE(drive.waitForStarts(++started));
    EXPECT_EQ(counts(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(ImageLessonTest, RefreshWithoutTheSpreadsheetShowsError53AndCountsNothing)
{
    start(kPictures, false);
    selectMethod(QStringLiteral("Refresh"));
    image(1).setVisible(false);
    click(lesson->Label50);
    EXPECT_TRUE(boxes.lastIsError(53));
    EXPECT_TRUE(image(1).Visible());   // made visible before the start
    EXPECT_EQ(lesson->Text2.Text(), QStringLiteral("0"));
    selectMethod(QStringLiteral("Move"));
    EXPECT_TRUE(lesson->Text200.Text().startsWith(QStringLiteral("1.[Moveの説明と主要ポイント]")));
}

TEST_F(ImageLessonTest, UsageHandlersOnlySelectExceptTheCounterPanelUnderRefresh)
{
    start();
    selectMethod(QStringLiteral("Refresh"));
    lesson->Text1.setText(QStringLiteral("55"));
    for (int u : {3, 4}) {
        selectUsage(u);
        EXPECT_EQ(lesson->SelectedUsage(), u);
        EXPECT_EQ(lesson->Text1.Text(), QStringLiteral("55"));
    }
    selectUsage(2);
    EXPECT_EQ(counts(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    selectMethod(QStringLiteral("Drag"));
    image(1).setEnabled(false);   // nothing in this lesson puts it back
    selectUsage(2);
    selectUsage(1);
    EXPECT_FALSE(image(1).Enabled());
    click(lesson->Command101);
    EXPECT_FALSE(image(1).Enabled());
}

TEST_F(ImageLessonTest, ResetAndMoveResetPutTheImagesHomeAndLeaveFrame2)
{
    start();
    EXPECT_EQ(lesson->Frame2.Width(), 125.0f);
    selectMethod(QStringLiteral("ZOrder"));
    EXPECT_EQ(image(2).Left(), 410.0f);
    EXPECT_EQ(image(2).Top(), 240.0f);
    EXPECT_EQ(image(2).Width(), 200.0f);
    lesson->Frame2.setWidth(90);   // whatever it holds stays
    click(lesson->Command101);
    EXPECT_EQ(image(2).Left(), 550.0f);
    EXPECT_EQ(image(2).Width(), 80.0f);
    EXPECT_EQ(lesson->Frame2.Width(), 90.0f);

    selectMethod(QStringLiteral("Move"));
    selectUsage(3);
    click(image(1));
    click(image(1));
    EXPECT_EQ(image(1).Left(), 30.0f);
    selectUsage(4);
    click(lesson->Label50);
    EXPECT_EQ(image(1).Left(), 460.0f);
    EXPECT_EQ(image(1).Top(), 250.0f);
    EXPECT_EQ(image(1).Height(), 100.0f);
    EXPECT_FALSE(image(1).Picture().isEmpty());   // pictures stay through everything
}

TEST_F(ImageLessonTest, ClickOnAnImageIsItsOwnNotTheWindows)
{
    start();
    selectMethod(QStringLiteral("OLEDrag"));
    click(image(2));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Image20(1) でOLEStartDragイベントが発生しました。"));
    EXPECT_EQ(lesson->Text1.Text(), QStringLiteral("Image20(1) でOLEStartDragイベントが発生。"));
}

TEST_F(ImageLessonTest, TextsWithTheImageNames)
{
    start();
    auto lines = [&](const QString& method) { return lesson->texts().methodLines(method); };
    const fw::Lines refresh = lines(QStringLiteral("Refresh"));
    ASSERT_EQ(refresh.size(), 16);
    EXPECT_EQ(refresh[7], QStringLiteral("    - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"));
    EXPECT_EQ(refresh[12], QStringLiteral("    　その時点での変化を確認します。ただし、Image10は、設定が異なるために変化しません。"));
    EXPECT_EQ(lines(QStringLiteral("Move"))[5],
              QStringLiteral("  (3) [XおよびY軸方向] の場合:各コントロールか各ラベルImage10、Image20(0)、Image20(1)をクリックします。"));
    EXPECT_EQ(lines(QStringLiteral("OLEDrag")).back(), QStringLiteral("   - さらに詳しくは、「Image のイベントのトワリス」をお試しください。"));
    selectMethod(QStringLiteral("Refresh"));
    EXPECT_TRUE(lesson->Text200.Text().endsWith(QStringLiteral("(1)の場合の変化を比較確認します。\r\n   ")));
    click(lesson->Command103);
    EXPECT_TRUE(lesson->Text200.Text().startsWith(QStringLiteral("[Imageのメソッドのトワリス]について\r\n")));
}

} // namespace
