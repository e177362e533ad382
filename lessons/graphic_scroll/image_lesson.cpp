/*
 * Sets up the Image lesson by handing three images and six method records to the target-lesson
 * framework. The constructor registers the targets and methods, InitDemoTargets loads the
 * pictures, and ResetDemo puts the display back.
 */
#include "lessons/graphic_scroll/image_lesson.h"

#include "framework/common_methods.h"
#include "framework/sample_pictures.h"
#include "lessons/graphic_scroll/image_texts.h"

namespace lessons {

ImageLesson::ImageLesson()
    : TargetLesson({
          .controlName = u"Image"_s,
          .headingLeft = 240,
          .methodFrame = {50, 50, 130, 160},
          .usageFrame = {200, 50, 125, 115},
      })
{
    // The images show pictures, so they get home places but no target colours.
    setTargets(Image10, Image20[0], Image20[1], {.homes = fw::sideBySide(100), .colours = std::nullopt});

    // Drag is told not to enable the targets, in keeping with ResetDemo, which does not touch that
    // state either.
    setMethods({
        fw::dragMethod(*this, {.enablesTargets = false}),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()}),
        fw::refreshBehindSpreadsheetMethod(*this, imageRefreshText()),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this),
    });
}

void ImageLesson::InitDemoTargets()
{
    // PicturePath is passed along with the list and ends up holding the last path, so it is
    // working storage and not a setting.
    fw::loadPictures<rt::Image>(PicturePath, {{&Image10, u"C:\\rumo_file12\\OLEFL10.bmp"_s},
                                              {&Image20[0], u"C:\\rumo_file12\\OLEFL20.bmp"_s},
                                              {&Image20[1], u"C:\\rumo_file12\\OLEFL30.bmp"_s}});
}

// The images' enabled state is left alone.
void ImageLesson::ResetDemo()
{
    putTargetsHome();
    panel.parkAll();
    SetUsageCaptions();
}

} // namespace lessons
