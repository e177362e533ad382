/*
 * Runs the PictureBox lesson and judges its three targets by their pixels, their geometry and the
 * panel texts. The fixture starts the lesson; a test then selects a method, which lays out the
 * targets and presets the panel, may type into it, and clicks a target to run it. That order
 * matters, because selecting a method can change sizes and texts. Pictures are grabbed from the
 * widgets before and after a step and compared. The link tests also need a running worksheet, and
 * those that press the start button need a sample drive with the spreadsheet program.
 */
#include "lessons/picturebox/picturebox_lesson.h"

#include <QDropEvent>
#include <QMimeData>
#include <set>

#include "tests/support/lesson_fixture.h"
#include "tests/support/running_worksheet.h"
#include "tests/support/sample_drive.h"

using namespace testing_support;

namespace {

// Red sits in the lowest byte and blue in the highest, the reverse of the usual web notation.
constexpr int kRed = 0x0000FF, kBlue = 0xFF0000;

// Targets are numbered 0 to 2: 0 is Picture10, while 1 and 2 are Picture20(0) and Picture20(1).
struct PictureBoxLessonTest : StartedLesson<lessons::PictureBoxLesson> {
    fw::WorkPanel& panel = lesson.panel;

    // The box's drawing area as a fresh paint shows it.
    QImage looks(int t) { return box(t).widget()->grab(box(t).widget()->contentsRect()).toImage(); }
    rt::PictureBox& box(int t) { return lesson.box(t); }

    // Where the box's look differs from an earlier one.
    QRect changedSince(const QImage& before, int t)
    {
        // The result is the smallest rectangle around all changed pixels: changes at (2, 3) and
        // (5, 4) give a rectangle at (2, 3), 4 wide and 2 high. It is empty when nothing changed.
        // The earlier image must be at least as large as the present one, so take it after any
        // resizing.
        const QImage now = looks(t);
        QRect changed;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        return changed;
    }
    void run(const QString& method, int t)
    {
        selectMethod(method);
        click(box(t));
    }
};

TEST_F(PictureBoxLessonTest, EveryDrawingStaysOnItsTargetThroughAResetUntilCls)
{
    const QImage clean = looks(1), neighbour = looks(0);
    for (const QString& method :
         {u"Circle"_s, u"Line"_s, u"PaintPicture"_s, u"PSet"_s, u"Scale"_s, u"TextHeight"_s, u"TextWidth"_s}) {
        SCOPED_TRACE(method.toStdString());
        run(method, 1);
        const QImage drawn = looks(1);
        EXPECT_NE(drawn, clean);
        // Another method, the reset button and a click on the background could each be expected to
        // wipe the drawing; none of them may. Cls then restores the start, so the next method
        // begins with an untouched target.
        selectMethod(u"ZOrder"_s);
        click(lesson.Command101);
        clickAt(lesson, 500, 200); // the background runs nothing
        EXPECT_EQ(looks(1), drawn);
        EXPECT_EQ(looks(0), neighbour);
        run(u"Cls"_s, 1);
        EXPECT_EQ(looks(1), clean);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PictureBoxLessonTest, CircleFillsARingWithManyColoursAndOtherOnesEachClick)
{
    const auto ringColours = [&] {
        // Nine points are read to the right of the centre at 500, so they lie 310 to 390 units
        // out, inside the ring. The set drops repeated colours.
        std::set<int> colours;
        for (int x = 810; x < 900; x += 10)
            colours.insert(box(0).Point(QPointF(x, 500)));
        return colours;
    };
    // The centre and a point 430 units out lie on either side of the ring and must keep their
    // colour, which catches a filled disc or a spill.
    const int middle = box(0).Point({500, 500}), outside = box(0).Point({930, 500});
    click(box(0));
    const std::set<int> first = ringColours();
    EXPECT_GT(first.size(), 4u);
    EXPECT_EQ(box(0).Point({500, 500}), middle);
    EXPECT_EQ(box(0).Point({930, 500}), outside);
    click(lesson.Label40);
    // The colours change from click to click, so two runs are compared with each other and not
    // with fixed values.
    EXPECT_NE(ringColours(), first);
}

TEST_F(PictureBoxLessonTest, PointReadsWhatLineAndPSetDrew)
{
    run(u"Line"_s, 2);
    selectMethod(u"PSet"_s);
    selectUsage(2);
    const QImage before = looks(2);
    // The result is compared after five clicks together, which leaves room for one that changes
    // nothing visible.
    for (int i = 0; i < 5; ++i)
        click(box(2));
    EXPECT_NE(looks(2), before);
    selectUsage(1); // back from pixels to the scale with y upwards
    panel.Text1.setText(u"100"_s);
    panel.Text2.setText(u"900"_s);
    click(box(2));

    selectMethod(u"Point"_s);
    // Right after the selection the panel already shows a reading, taken from target 0 at (10,
    // 10).
    EXPECT_EQ(panel.Text3.Text(), rt::Text(box(0).Point({10, 10})));
    // The first point is the one set by PSet above, the second lies on the line, and the third is
    // beyond the right edge of the scale, where the reading is -1.
    for (const auto& [x, y, colour] : {std::tuple{100, 900, kRed}, {500, 110, kBlue}, {2000, 10, -1}}) {
        panel.Text1.setText(rt::Text(x));
        panel.Text2.setText(rt::Text(y));
        click(box(2));
        EXPECT_EQ(panel.Text3.Text(), rt::Text(colour));
    }
}

TEST_F(PictureBoxLessonTest, ScaleXAndScaleYResizeTheTargetToThePixelBox)
{
    selectMethod(u"ScaleX"_s);
    EXPECT_EQ(panel.Text3.Text(), u"80"_s);
    // Full-width digits are accepted as numbers and come back as ordinary ones, so 96 is both the
    // new width and the text shown.
    panel.Text3.setText(u"９６"_s);
    click(box(1));
    EXPECT_EQ(boxOf(box(1)), (fw::Box{460, 250, 96, 70}));
    EXPECT_EQ(panel.Text3.Text(), u"96"_s);
    EXPECT_EQ(panel.Text1.Text(), rt::SingleText(box(1).ScaleX(96, rt::vbPixels, rt::vbTwips)));

    selectMethod(u"ScaleY"_s);
    // Selecting ScaleY has put the width back to 80, and the panel now starts from the height.
    EXPECT_EQ(panel.Text3.Text(), u"70"_s);
    // Fractions of a pixel are kept in the control's height and not rounded away.
    panel.Text3.setText(u"20.5"_s);
    click(box(1));
    EXPECT_EQ(boxOf(box(1)), (fw::Box{460, 250, 80, 20.5}));
}

TEST_F(PictureBoxLessonTest, TextIsMeasuredInTheTypedSizeAndPrintedCentred)
{
    for (const QString& method : {u"TextHeight"_s, u"TextWidth"_s}) {
        // Needed on the second pass, where the text printed by the first one would otherwise still
        // be there.
        run(u"Cls"_s, 0);
        const QImage clean = looks(0);
        selectMethod(method);
        panel.Text1.setText(u"国"_s);
        click(box(0));
        const float small = panel.Text3.Text().toFloat();
        panel.Text2.setText(u"30"_s);
        click(box(0));
        EXPECT_GT(small, 0);
        // The panel starts with font size 10, so 30 should measure about three times as much; the
        // tolerance allows for hinting and rounding.
        EXPECT_NEAR(panel.Text3.Text().toFloat() / small, 3, 0.3);
        // Both printings lie inside the changed area. As each is centred, so is their common
        // rectangle, to within a few pixels.
        EXPECT_LE((changedSince(clean, 0).center() - clean.rect().center()).manhattanLength(), 4);
    }
}

TEST_F(PictureBoxLessonTest, BadInputShowsItsErrorAndLeavesTheTargetAlone)
{
    // The number says which panel box gets the text. 40000 is above the 16-bit limit of 32767 and
    // overflows. Font sizes end at 2160, so 2161 is refused. The last text is 9999 letters W,
    // which is too wide to be measured.
    const std::tuple<QString, int, QString, int> cases[] = {
        {u"Point"_s, 1, u"x"_s, 13},         {u"PSet"_s, 2, u"40000"_s, 6},       {u"PSet"_s, 3, u"16"_s, 5},
        {u"ScaleX"_s, 3, u""_s, 13},         {u"ScaleX"_s, 3, u"-1"_s, 380},      {u"ScaleY"_s, 3, u"1E30"_s, 380},
        {u"TextHeight"_s, 2, u"0.5"_s, 380}, {u"TextWidth"_s, 2, u"2161"_s, 380}, {u"TextWidth"_s, 1, {9999, u'W'}, 6},
    };
    const QImage clean = looks(1);
    for (const auto& [method, number, text, error] : cases) {
        SCOPED_TRACE(method.toStdString() + " " + text.left(9).toStdString());
        boxes.shown.clear();
        // The reset and the new selection bring back the preset texts, so one bad value per row is
        // the sole cause of its error.
        click(lesson.Command101);
        selectMethod(method);
        panel.box(number).setText(text);
        click(box(1));
        EXPECT_TRUE(boxes.lastIsError(error));
        EXPECT_EQ(looks(1), clean);
        // The pen width must read 1 after a failure too, or later drawings would come out thicker.
        EXPECT_EQ(box(1).DrawWidth(), 1);
    }
}

TEST_F(PictureBoxLessonTest, TargetsTakeADroppedPictureUnlessUsageOneIsChosenAgain)
{
    // The events go to the window, as they would from the desktop, and Qt passes them on to the
    // widget below. A drop is sent only if the enter was accepted, since a real drag would end
    // there too.
    const auto takesDrop = [&](int t) {
        QMimeData data;
        data.setImageData(lesson.Picture50.Picture().image());
        const QPoint at = box(t).widget()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, {}, {});
        QDropEvent drop(at, Qt::CopyAction, &data, {}, {});
        QCoreApplication::sendEvent(lesson.windowHandle(), &enter);
        if (enter.isAccepted())
            QCoreApplication::sendEvent(lesson.windowHandle(), &drop);
        return box(t).Picture().image() == lesson.Picture50.Picture().image();
    };
    EXPECT_FALSE(takesDrop(0));
    selectMethod(u"OLEDrag"_s);
    EXPECT_TRUE(takesDrop(0));
    selectUsage(2);
    EXPECT_TRUE(takesDrop(1));
    // Returning to the first usage takes the readiness away again, so it is tested on target 2,
    // which has had no drop so far.
    selectUsage(1);
    EXPECT_FALSE(takesDrop(2));

    click(box(2)); // a click that is no drag
    EXPECT_EQ(panel.Text1.Text(), u"Picture20(1) でOLEStartDragイベントが発生。"_s);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(PictureBoxLessonTest, APictureTravelsThroughACellToAnotherTargetAndToPicture50)
{
    RunningWorksheet worksheet;
    SampleDrive drive; // the button's own start of the spreadsheet leaves no process behind
    // The start button looks for the spreadsheet on the drive. The sheet that answers the links is
    // the one created above.
    drive.addProgram(kSpreadsheet);
    click(lesson.Command103);
    selectMethod(u"TextHeight"_s);
    selectMethod(u"LinkExecute"_s);
    EXPECT_EQ(panel.Text7.Text(), u"R1C10"_s); // the word gave way to "1", the font size stayed
    EXPECT_EQ(boxOf(box(2)), (fw::Box{550, 250, 80, 20}));
    // Targets 0 and 2 are linked to the same cell, which lets a picture poked by one be requested
    // by the other. Target 1 is left out.
    click(box(0));
    click(box(2));

    const auto holdsFirstPicture = [&](const rt::PictureBox& other) {
        return other.Picture().image() == box(0).Picture().image();
    };
    run(u"LinkPoke"_s, 0);
    run(u"LinkRequest"_s, 2);
    EXPECT_TRUE(holdsFirstPicture(box(2)));
    // Nobody clicks Picture50: it follows the cell by itself, which takes time, so the test waits
    // up to a minute.
    EXPECT_TRUE(QTest::qWaitFor([&] { return holdsFirstPicture(lesson.Picture50); }, 60000));

    run(u"LinkSend"_s, 0);
    // What is looked at is the cell that Picture50 is linked to. It differs between the two sends.
    EXPECT_EQ(lesson.Picture50.LinkItem(), u"R1C10"_s);
    click(box(1));
    EXPECT_EQ(lesson.Picture50.LinkItem(), u"R1C1"_s);
    EXPECT_EQ(boxes.shown.size(), 1u); // the button's warning, and no error
    EXPECT_TRUE(drive.waitForStarts(1));
}

// "Excelの起動" flattens the targets while the method stays selected; its panel rows Ry and Cx are
// read as the method's first two boxes.
TEST_F(PictureBoxLessonTest, TheFlattenedTargetsStillDrawAndReadInTheMiddleOfTheBox)
{
    RunningWorksheet worksheet;
    SampleDrive drive;
    drive.addProgram(kSpreadsheet);
    for (const auto& [method, first, second] : {std::tuple{u"Circle"_s, u"1"_s, u"1"_s},
                                                {u"Line"_s, u"1"_s, u"1"_s},
                                                {u"TextHeight"_s, u"国"_s, u"10"_s},
                                                {u"Point"_s, u"500"_s, u"500"_s}}) {
        SCOPED_TRACE(method.toStdString());
        // Besides wiping the target, this selects a different method, so that selecting the tested
        // one afterwards lays the targets out afresh.
        run(u"Cls"_s, 0);
        selectMethod(method);
        click(lesson.Command103);
        // If the button had not flattened the target to a height of 20, the rest would repeat the
        // ordinary case and pass without proving anything.
        ASSERT_EQ(boxOf(box(0)), (fw::Box{370, 250, 80, 20}));
        panel.Text1.setText(first);
        panel.Text2.setText(second);
        // Taken after the button has changed the size, because a comparison needs two images of
        // equal size.
        const QImage clean = looks(0);
        click(box(0));
        if (method == u"Point"_s) {
            // (500, 500) is the middle of the scale, so the reading must match the middle pixel
            // whatever the height is.
            const QColor middle = clean.pixelColor(clean.width() / 2, clean.height() / 2);
            EXPECT_EQ(panel.Text3.Text(), rt::Text(std::int32_t(rt::RGB(middle.red(), middle.green(), middle.blue()))));
        } else {
            const QRect drawn = changedSince(clean, 0);
            // Checked before the centre, which means nothing for an empty rectangle.
            EXPECT_FALSE(drawn.isEmpty());
            EXPECT_LE((drawn.center() - clean.rect().center()).manhattanLength(), 2);
        }
    }
}

TEST_F(PictureBoxLessonTest, NoEarlierPanelCoversTheLinkPanel)
{
    RunningWorksheet worksheet;
    // The link is opened directly, so this test needs neither the start button nor a drive.
    fw::openLink(lesson.Picture10, rt::vbLinkManual);
    for (const QString& earlier : {u"Point"_s, u"PSet"_s, u"ScaleX"_s}) {
        SCOPED_TRACE(earlier.toStdString());
        selectMethod(earlier);
        selectMethod(u"LinkPoke"_s);
        // The area runs from the first label to the last box of the link panel. Label3 belongs
        // inside it; the boxes and labels tested below must have been moved out by the new
        // selection.
        const QRect linkPanel = panel.Label1.widget()->geometry() | panel.Text7.widget()->geometry();
        EXPECT_TRUE(linkPanel.contains(panel.Label3.widget()->geometry()));
        for (int n = 3; n <= 6; ++n)
            EXPECT_FALSE(linkPanel.intersects(panel.box(n).widget()->geometry())) << n;
        for (int n = 4; n <= 6; ++n)
            EXPECT_FALSE(linkPanel.intersects(panel.label(n).widget()->geometry())) << n;
    }
}

TEST_F(PictureBoxLessonTest, EveryMethodShowsItsOwnExplanationWithTheNamesFilledIn)
{
    for (const QString& method : methodNames(lesson)) {
        const QStringList lines = shownLines(lesson, method);
        // Spaces are removed first, because the headings are not all spaced alike.
        EXPECT_EQ(QString(lines.first()).remove(u' '), u"1.[%1の説明と主要ポイント]"_s.arg(method));
        // A brace left in the text would be a placeholder that was not replaced by a name.
        EXPECT_FALSE(lesson.Text200.Text().contains(u'{')) << method.toStdString();
    }
}

// This uses no fixture, because the fixture would have started the lesson before the bitmaps could
// be chosen.
TEST(PictureBoxLesson, AMissingBitmapCostsOnlyItsOwnBox)
{
    SampleDrive drive;
    drive.addPictures({u"OLEF01.bmp"_s, u"OLEF02.bmp"_s, u"OLEFs30.bmp"_s});
    // The collector stands before the lesson, so an error raised while the lesson is being built
    // is caught as well.
    MessageBoxes boxes;
    lessons::PictureBoxLesson lesson;
    lesson.Show();
    EXPECT_TRUE(boxes.lastIsError(53));
    // The box whose bitmap is missing stays empty, the others still load, and the lesson goes on
    // to show its first explanation.
    EXPECT_TRUE(lesson.Picture10.Picture().isEmpty());
    EXPECT_FALSE(lesson.Picture20[0].Picture().isEmpty());
    EXPECT_FALSE(lesson.Picture50.Picture().isEmpty());
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[Circle"_s));
}

} // namespace
