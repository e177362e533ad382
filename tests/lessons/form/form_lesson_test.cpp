// The Form lesson, as far as it needs no window manager (see tests/desktop/form_windows.sh).
#include "lessons/form/form_lesson.h"

#include <QMenuBar>
#include <QWhatsThis>

#include "runtime/graphics/screen.h"
#include "tests/support/ink.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/sample_drive.h"

using namespace testing_support;

namespace {

// The drive starts without the files that a test needs. Tests add them before they run the method
// that reads them, and some leave them out to get the error.
struct FormLessonTest : StartedLesson<lessons::FormLesson> {
    SampleDrive drive;

    // Runs one demonstration the way a learner does: method first, then usage, then a click on the
    // label that starts it. What was typed into the panel beforehand may not survive the
    // selection, so tests with their own input select the method, fill the boxes and click Label40
    // themselves.
    void run(const QString& method, int usage = 1)
    {
        selectMethod(method);
        selectUsage(usage);
        click(lesson.Label40);
    }
    // Whether anything is drawn in a part of the client area (pixels).
    bool drawnIn(QRect area)
    {
        // Point takes coordinates in the window's current scale, so the scale is switched to
        // pixels first. It is not put back: code that runs after drawnIn finds the window in
        // pixels.
        lesson.setScaleMode(rt::vbPixels);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (lesson.Point(QPoint(x, y)) != 0xC0FFC0)
                    return true;
        return false;
    }
    // Collects the pixel geometry of those of the six captions and six boxes that are on the
    // screen, in the fixed order caption 1, box 1, caption 2 and so on. With all twelve in sight,
    // two results can therefore be compared index by index.
    QList<QRect> panelInSight()
    {
        QList<QRect> places;
        for (int n = 1; n <= 6; ++n)
            for (const rt::Control* c : std::array<rt::Control*, 2>{&lesson.panel.label(n), &lesson.panel.box(n)})
                if (onScreen(*c))
                    places << c->widget()->geometry();
        return places;
    }
};

TEST_F(FormLessonTest, TheLayoutFillsTheClientAreaBelowTheMenuBar)
{
    const QMenuBar* bar = lesson.findChild<QMenuBar*>();
    // Pixels per layout unit, with 510 units to the height of the client area. At a client height
    // of 1020 a unit is 2 pixels, and Frame1, at 50 units, would start 100 pixels below the menu
    // bar.
    const double unit = double(lesson.ScaleHeight()) / 510;
    EXPECT_EQ(lesson.ScaleHeight(), lesson.height() - bar->height());
    EXPECT_NEAR(lesson.Frame1.widget()->y(), bar->height() + 50 * unit, 1);
    EXPECT_NEAR(lesson.Command100.widget()->geometry().bottom(), bar->height() + 505 * unit, 2);
    // An empty geometry means that the bar gives this menu no place, so the learner doesn't see it
    // there.
    EXPECT_TRUE(bar->actionGeometry(lesson.F20.widget().menuAction()).isEmpty());
}

TEST_F(FormLessonTest, ParkedControlsStayOutOfSightInTheTallestWindow)
{
    run(u"Circle"_s); // leaves a scale whose y runs upwards
    selectMethod(u"Line"_s);
    lesson.setHeight(32767);
    EXPECT_TRUE(panelInSight().isEmpty());
    EXPECT_FALSE(onScreen(lesson.panel.Text7));
    EXPECT_FALSE(onScreen(lesson.combos.Combo1));
}

TEST_F(FormLessonTest, PanelsAndFiguresMoveClearOfListsThatALargeScreenMakesLarge)
{
    selectMethod(u"Move"_s);
    const QList<QRect> small = panelInSight();
    // The loop at the end indexes small from 0 to 11, so the test must stop here if a control is
    // out of sight.
    ASSERT_EQ(small.size(), 12);
    EXPECT_EQ(lesson.panel.Text1.Left(), 450);

    lesson.Move(0, 0, 27000, 14500);
    // The list frame and the label are placed by hand, as large as a large screen would make them,
    // so the test doesn't depend on the screen it runs on.
    fw::place(lesson.Frame2, {668, 91, 348, 209});
    fw::place(lesson.Label40, {1335, 118, 195, 45});
    // Move comes last on purpose: its panel is then in sight for the comparison with the small
    // layout below.
    for (const QString& method : {u"OLEDrag"_s, u"Point"_s, u"Refresh"_s, u"ScaleX"_s, u"TextWidth"_s, u"Move"_s}) {
        selectMethod(method);
        for (const QRect& place : panelInSight()) {
            EXPECT_GT(place.left(), lesson.Frame2.widget()->geometry().right()) << method.toStdString();
            EXPECT_GT(place.top(), lesson.Label40.widget()->geometry().bottom()) << method.toStdString();
        }
    }
    const QList<QRect> large = panelInSight();
    // The panel must move as one block: the offset of its first control, applied to the others,
    // gives their new places, with sizes and gaps unchanged. Since value() returns an empty
    // rectangle for a missing entry, a shorter list fails the comparison.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(large.value(i), small[i].translated(large[0].topLeft() - small[0].topLeft()));

    run(u"Line"_s);
    EXPECT_GT(lesson.CurrentX(), lesson.Frame2.Left() + lesson.Frame2.Width());
}

TEST_F(FormLessonTest, MoveLeavesTheTitleBarOnTheScreen)
{
    // Both signs are tried, to push the window past either side of the screen. The strip of 300
    // units at its top must stay in sight at full height and for at least 2000 units of its width.
    for (const QString& far : {u"30000"_s, u"-30000"_s}) {
        selectMethod(u"Move"_s);
        lesson.panel.Text1.setText(far);
        lesson.panel.Text2.setText(far);
        click(lesson.Label40);
        const QRectF titleBar(lesson.Left(), lesson.Top(), lesson.Width(), 300);
        const QRectF inSight = titleBar & QRectF(0, 0, rt::Screen.Width(), rt::Screen.Height());
        EXPECT_GE(inSight.width(), 2000) << far.toStdString();
        EXPECT_EQ(inSight.height(), 300) << far.toStdString();
    }
}

TEST_F(FormLessonTest, MoveKeepsALargeScreensControlsAndWhatWasTypedInTheWindow)
{
    lesson.Move(0, 0, 27000, 14500);
    fw::place(lesson.Frame2, {668, 91, 348, 209});
    fw::place(lesson.Label40, {1335, 118, 195, 45});
    fw::place(lesson.Command100, {6, 884, 139, 36});
    fw::place(lesson.Text110, {1697, 884, 111, 19});
    selectMethod(u"Move"_s);
    lesson.panel.Text1.setText(u"500"_s);
    click(lesson.Label40);
    EXPECT_EQ(lesson.Width(), 10000);
    // The window has shrunk from 27000 to 10000, while the controls were placed for the wide one.
    // Testing their centres allows an edge to be cut off but not a control to be lost.
    for (const rt::Control* c :
         std::array<rt::Control*, 4>{&lesson.Frame2, &lesson.Label40, &lesson.Command100, &lesson.panel.Text4})
        EXPECT_TRUE(lesson.rect().contains(c->widget()->geometry().center()))
            << c->widget()->objectName().toStdString();
    EXPECT_EQ(lesson.panel.Text1.Text(), u"500"_s);
}

TEST_F(FormLessonTest, EachDrawingMethodDrawsWhereItSaysAndClsClearsIt)
{
    const int width = int(lesson.ScaleWidth()), height = int(lesson.ScaleHeight());
    // Small strips, in pixels, that the figure must cross. For a client area 670 wide, the one for
    // Circle covers x 648 to 651 at half the height. The few pixels of slack absorb rounding.
    const std::pair<QString, QRect> cases[] = {
        {u"Circle"_s, {width * 65 / 67 - 2, height / 2, 4, 1}},
        {u"Line"_s, QRect(585, 275, 1, 1).translated(lesson.clearance().toPoint())},
        {u"Scale"_s, {width - 2, height / 11 - 1, 1, 3}},
        {u"TextHeight"_s, {0, height / 2, width / 2, 1}},
        {u"TextWidth"_s, {width / 2, height / 2, width / 2, 1}},
    };
    for (const auto& [method, area] : cases) {
        SCOPED_TRACE(method.toStdString());
        run(method);
        // Checked before Cls as well as after it: an area that was blank from the start would make
        // the second check worthless.
        EXPECT_TRUE(drawnIn(area));
        run(u"Cls"_s);
        EXPECT_FALSE(drawnIn(area));
    }
    run(u"PSet"_s);
    EXPECT_TRUE(drawnIn({int(lesson.CurrentX()) - 3, int(lesson.CurrentY()), 1, 1}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FormLessonTest, ThePictureOutlastsClsAndPointReadsWhatTheScreenShows)
{
    drive.addPicture(u"OLEF30.bmp"_s);
    run(u"PaintPicture"_s);
    // A point in the enlarged copy that must show the same colour as (60, 60) in the picture.
    // Clearance is added because the figures move aside when the lists are large.
    const QPoint enlarged = QPoint(700, 350) + lesson.clearance().toPoint();
    EXPECT_EQ(lesson.Point(enlarged), lesson.Point({60, 60}));

    run(u"Cls"_s);
    // The same point as both corners makes a rectangle of one pixel. It is back to the background
    // colour, so Cls has removed the enlarged copy.
    EXPECT_FALSE(drawnIn({enlarged, enlarged}));
    selectMethod(u"Point"_s);
    lesson.panel.Text2.setText(u"0"_s); // the picture's top edge, right under the menu bar
    clickAt(lesson, 400, 500);
    EXPECT_EQ(rt::toQColor(lesson.panel.Text3.Text().toUInt()), drawnColour(lesson, 10, 0));
    // A colour other than the background proves that the picture itself is still there after Cls.
    // Without this, the comparison above could pass on two blank readings.
    EXPECT_NE(lesson.panel.Text3.Text().toUInt(), lesson.BackColor());
}

// Each caption's end lies beneath its box, so the caption is written in the part left in sight.
TEST_F(FormLessonTest, TheTextPanelsCaptionsStandBesideTheirBoxes)
{
    for (const QString& method : {u"TextHeight"_s, u"TextWidth"_s}) {
        selectMethod(method);
        const fw::Box first = boxOf(lesson.panel.Text1);
        // Number of the box and how far it stands below the first one.
        for (const auto& [n, below] : {std::pair{1, 0.F}, {2, 40.F}}) {
            SCOPED_TRACE(method.toStdString() + " " + std::to_string(n));
            const fw::Box box = boxOf(lesson.panel.box(n));
            EXPECT_EQ(QPointF(box.left, box.top), QPointF(first.left, first.top + below));
            // The caption starts 100 units left of its box and is 110 wide, so its last 10 units
            // lie beneath the box.
            EXPECT_EQ(boxOf(lesson.panel.label(n)), (fw::Box{box.left - 100, box.top + 3, 110, 20}));
            QWidget& caption = *lesson.panel.label(n).widget();
            // Ink is measured within the caption, so it is shifted by the caption's position
            // before it is compared with the box's x.
            const QRect ink = Ink(caption).covered().translated(caption.pos());
            // Needed for the next check to mean anything: the right edge of an empty rectangle
            // would lie left of the box too.
            EXPECT_FALSE(ink.isEmpty());
            EXPECT_LT(ink.right(), lesson.panel.box(n).widget()->x());
        }
    }
}

TEST_F(FormLessonTest, ScaleXFollowsTheLearnersResizing)
{
    selectMethod(u"ScaleX"_s);
    const int before = lesson.panel.Text3.Text().toInt();
    lesson.resize(lesson.width() - 20, lesson.height());
    lesson.Check51.setValue(rt::vbUnchecked); // makes no difference
    click(lesson.Label40);
    // Narrowing the window by 20 pixels takes 300 off the value, 15 for each pixel, and the first
    // box holds 15 times that value.
    EXPECT_EQ(lesson.panel.Text3.Text().toInt(), before - 300);
    EXPECT_EQ(lesson.panel.Text1.Text().toInt(), (before - 300) * 15);
}

TEST_F(FormLessonTest, BadInputShowsTheErrorAndLeavesTheWindowAsItWas)
{
    // Error 13 answers text that is no number, the empty text included; 6 and 380 answer numbers
    // that can't be used, and 53 a missing file.
    const struct {
        QString method;
        int box; // 0: a file is missing
        QString text;
        int error;
    } cases[] = {
        {u"Move"_s, 2, u"abc"_s, 13},       {u"Move"_s, 1, u"32767"_s, 6},     {u"Move"_s, 3, u"-1"_s, 380},
        {u"Point"_s, 1, u"40000"_s, 6},     {u"TextHeight"_s, 2, u"0"_s, 380}, {u"TextWidth"_s, 2, u"2161"_s, 380},
        {u"TextWidth"_s, 2, QString(), 13}, {u"PaintPicture"_s, 0, {}, 53},    {u"Refresh"_s, 0, {}, 53},
    };
    // The spreadsheet's file exists but is no program that can be started, which makes Refresh
    // fail with 53. The picture is left out altogether.
    drive.addFile(kSpreadsheet, "no program");
    run(u"Line"_s);
    const QRect place = lesson.geometry(), bar = QRect(585, 275, 1, 1).translated(lesson.clearance().toPoint());
    for (const auto& c : cases) {
        SCOPED_TRACE((c.method + u' ' + c.text).toStdString());
        boxes.shown.clear();
        // Resets the lesson between cases, while the line drawn before the loop must last through
        // all of them.
        click(lesson.Command101);
        selectMethod(c.method);
        if (c.box)
            lesson.panel.box(c.box).setText(c.text);
        click(lesson.Label40);
        EXPECT_TRUE(boxes.lastIsError(c.error));
        EXPECT_EQ(lesson.geometry(), place);
        EXPECT_TRUE(drawnIn(bar));
    }
}

TEST_F(FormLessonTest, OLEDragReportsItsEventUnderTheFirstTwoUsages)
{
    for (int usage = 1; usage <= 4; ++usage)
        run(u"OLEDrag"_s, usage);
    // Four runs but two boxes: the last two usages report nothing. The assertion also guards the
    // indexing below.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, u"Form でOLEStartDragイベントが発生しました。"_s);
}

TEST_F(FormLessonTest, TheMenuPopsUpWhereTheUsageSays)
{
    QList<QPoint> shownAt;
    QMenu& menu = lesson.F10.widget();
    // Queued, because aboutToShow is emitted before the menu is on the screen. By the time the
    // slot runs, the menu has its final place and can be closed, which lets the test go on.
    QObject::connect(
        &menu, &QMenu::aboutToShow, &menu,
        [&] {
            shownAt << lesson.toUnits(lesson.mapFromGlobal(menu.geometry().topLeft())).toPoint();
            menu.close();
        },
        Qt::QueuedConnection);

    run(u"PopupMenu"_s, 1);
    EXPECT_TRUE(panelInSight().isEmpty());
    clickAt(lesson, 400, 300, Qt::RightButton);
    run(u"PopupMenu"_s, 3);
    // Exactly two: clicking the label under usage 1 opened no menu, and the first entry belongs to
    // the right click at (400, 300).
    ASSERT_EQ(shownAt.size(), 2);
    EXPECT_LE((shownAt[0] - QPoint(400, 300)).manhattanLength(), 4); // this platform frames even a menu
    EXPECT_LE((shownAt[1] - QPoint(10, 10)).manhattanLength(), 4);

    selectUsage(4);
    EXPECT_EQ(panelInSight().size(), 4);
    selectUsage(2);
    EXPECT_TRUE(panelInSight().isEmpty());
}

TEST_F(FormLessonTest, InWhatsThisModeTheNextClickShowsATopicAndDoesNothingElse)
{
    qputenv("METHODLESSONS_DRIVE_C", LESSONS_DATA_DIR);
    run(u"WhatsThisMode"_s);
    click(lesson.Text200);
    EXPECT_TRUE(shownHelp().startsWith(u"説明の表示欄"_s));
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QWhatsThis::hideText();

    lesson.findChild<QMenu*>(u"F10"_s)->actions().first()->trigger();
    click(lesson.Command101);
    // Command101 normally resets the lesson. That the method is still selected shows that the
    // click was used up by the help mode.
    EXPECT_EQ(lesson.SelectedMethod()->name, u"WhatsThisMode"_s);
    QWhatsThis::hideText();
}

TEST_F(FormLessonTest, WithoutAPrinterPrintFormSaysSo)
{
    run(u"PrintForm"_s);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u"フォームの印刷ができません。"_s);
    // No icon: this is a plain notice, not the error box with its critical icon. The test expects
    // a machine without a printer.
    EXPECT_EQ(boxes.shown[0].icon, rt::MsgIcon::None);
}

TEST_F(FormLessonTest, RefreshStartsTheSpreadsheetAndRepaintsTheWindowOnlyWhenUsed)
{
    drive.addProgram(kSpreadsheet);
    QList<int> repaintedAt;
    // Notes the count shown at each repaint of the window. The limits on Counter leave out
    // repaints before the count is under way and after it has ended.
    lesson.Paint = [&] {
        if (lesson.Counter > 1 && lesson.Counter <= 2000)
            repaintedAt << lesson.panel.Text1.Text().toInt();
    };
    for (int usage = 1; usage <= 3; ++usage) {
        click(lesson.Command101);
        run(u"Refresh"_s, usage);
        EXPECT_EQ(lesson.panel.Text1.Text(), usage == 3 ? u"0"_s : u"2000"_s);
    }
    // One repaint in all three runs together, at 500. The third usage doesn't count at all, yet
    // the three starts awaited below show that it opens the spreadsheet too.
    EXPECT_EQ(repaintedAt, QList{500});
    EXPECT_TRUE(drive.waitForStarts(3));
}

TEST_F(FormLessonTest, Form2IsWholeTakesNoFocusOnceClosedAndIsLoadedAnew)
{
    lessons::SecondForm& form2 = lesson.Form2;
    selectMethod(u"SetFocus"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    // Gives the form a size of its own, so that the width of 5180 after Show proves a fresh load
    // and not the old window shown again.
    form2.Move(0, 0, 2000, 2000);
    form2.close();
    click(lesson.Label40);
    // The form was closed by the learner, so giving it the focus must end in the error box and not
    // bring it back.
    EXPECT_TRUE(boxes.lastIsError(5));

    run(u"Show"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    EXPECT_EQ(form2.Width(), 5180);
    for (const rt::Control* button : form2.controls())
        EXPECT_TRUE(form2.rect().contains(button->widget()->geometry()));
}

} // namespace
