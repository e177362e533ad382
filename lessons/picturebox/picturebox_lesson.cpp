/*
 * Sets up the PictureBox lesson: its window, its three targets and its list of methods, some built
 * here, some in picturebox_drawing.cpp and the rest by shared fw functions. ResetDemo puts the
 * targets into the 1000 by 1000 scale that the fixed coordinates of the drawing methods count on.
 * For the link methods the targets are flattened, and leftover panel rows are parked once a link
 * is open.
 */
#include "lessons/picturebox/picturebox_lesson.h"

#include "framework/common_methods.h"
#include "framework/sample_pictures.h"
#include "lessons/picturebox/picturebox_texts.h"

namespace lessons {

namespace texts = picturebox_texts;

PictureBoxLesson::PictureBoxLesson()
    : LinkLesson({
          .controlName = u"PictureBox"_s,
          .headingLeft = 210,
          .methodFrame = {20, 50, 210, 290},
          .methodFrameCaption = u"その他"_s,
          .methodColumns = {{1, 200, 1250}, {14, 1500, 1500}},
          .usageFrame = {235, 50, 125, 115},
          .usageColumn = {1, 200, 1550},
      })
{
    // The order gives the indexes that box(t) takes: 0 is Picture10, 1 and 2 are the Picture20
    // pair.
    setTargets(Picture10, Picture20[0], Picture20[1], {.homes = fw::sideBySide(70)});
    Click = nullptr; // the background is no target here
    Picture50.setBackColor(0xFFFFFF);

    setMethods({
        circleMethod(),
        clsMethod(),
        fw::dragMethod(*this),
        lineMethod(),
        fw::linkExecuteMethod(*this, texts::linkExecute()),
        fw::linkPokeMethod(*this, texts::linkPoke()),
        fw::linkRequestMethod(*this, texts::linkRequest()),
        fw::linkSendMethod(*this, texts::linkSend(), Picture10),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        oleDragMethod(),
        paintPictureMethod(),
        pointMethod(),
        pSetMethod(),
        fw::refreshBehindSpreadsheetMethod(*this, texts::refresh()),
        scaleMethod(),
        conversionMethod(u"ScaleX"_s, texts::scaleX(), Qt::Horizontal),
        conversionMethod(u"ScaleY"_s, texts::scaleY(), Qt::Vertical),
        fw::setFocusMethod(*this, {.explanation = texts::setFocus()}),
        fw::showWhatsThisMethod(*this,
                                {.topic = {1, {500, 120, 80, 20}, u"1"_s, u"WhatsThisHelpID ="_s, {-100, 3, 120}},
                                 .explanation = texts::showWhatsThis()}),
        textMeasureMethod(u"TextHeight"_s, texts::textHeight(), &rt::Surface::TextHeight),
        textMeasureMethod(u"TextWidth"_s, texts::textWidth(), &rt::Surface::TextWidth),
        fw::zOrderMethod(*this, {.explanation = texts::zOrder()}),
    });
}

void PictureBoxLesson::InitDemoTargets()
{
    // Picture50 gets the picture that PaintPicture later copies into the targets.
    fw::loadPictures<rt::PictureBox>(PicturePath, {{&Picture10, u"C:\\rumo_file12\\OLEF00.bmp"_s},
                                                   {&Picture20[0], u"C:\\rumo_file12\\OLEF01.bmp"_s},
                                                   {&Picture20[1], u"C:\\rumo_file12\\OLEF02.bmp"_s},
                                                   {&Picture50, u"C:\\rumo_file12\\OLEFs30.bmp"_s}});
}

void PictureBoxLesson::ResetDemo()
{
    TargetLesson::ResetDemo();
    for (int t = 0; t < 3; ++t) {
        // Puts the origin at the bottom left with y upwards. The Scale method and the random dots
        // of PSet leave other scales behind.
        setStandardScale(box(t));
        box(t).setFontSize(9);
        // Undoes the automatic mode that selecting OLEDrag sets.
        box(t).setOLEDragMode(rt::vbOLEDragManual);
    }
    placePicture50({410, 360, 200, 50});
    // Ten scale units to one unit of its size in both directions: 2000 over a width of 200, 500
    // over a height of 50.
    Picture50.Scale(0, 500, 2000, 0);
}

void PictureBoxLesson::ShowLinkPanel()
{
    LinkLesson::ShowLinkPanel();
    // Comes after the base class has shown its panel; the spacing argument is 20 here against 70
    // for the homes.
    placeTargets(fw::sideBySide(20));
}

void PictureBoxLesson::selectLinkMethod()
{
    LinkLesson::selectLinkMethod();
    // Without a link on Picture10, the previous method's rows are left as they are.
    if (Picture10.LinkMode() == rt::vbLinkNone)
        return;
    // Not in ShowLinkPanel: after "Excelの起動" the previous method is still selected, and needs its rows.
    for (int n = 3; n <= 6; ++n) {
        // A row that ends at or above the top of Label1 covers nothing and stays. With Label1 at
        // 130, a row at 110 with height 20 ends at 130 and is kept; one at 140 is parked.
        if (panel.box(n).Top() + panel.box(n).Height() <= panel.Label1.Top())
            continue;
        fw::park(panel.box(n));
        if (n != 3) // Label3 is the link panel's now
            fw::park(panel.label(n));
    }
}

// Choosing the method lets all four boxes give and take pictures; choosing usage 1 afterwards
// closes the targets to drops, usage 2 opens them again.
fw::Method PictureBoxLesson::oleDragMethod()
{
    return fw::oleDragMethod(*this, {.explanation = texts::oleDrag()})
        .thenOnSelect([this] {
            // Picture50 is listed by hand because it is no target, yet the explanation has the
            // first drag start from it.
            for (rt::PictureBox* each : {&Picture10, &Picture20[0], &Picture20[1], &Picture50}) {
                each->setOLEDragMode(rt::vbOLEDragAutomatic);
                each->setOLEDropMode(rt::vbOLEDropAutomatic);
            }
        })
        .thenOnUsage([this](int usage) { fw::setDropModesForUsage(*this, usage, true); });
}

} // namespace lessons
