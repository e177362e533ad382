#include "lessons/graphic_scroll/image_lesson.h"

#include <exception>

#include "framework/common_methods.h"
#include "framework/spreadsheet.h"
#include "lessons/graphic_scroll/image_texts.h"
#include "runtime/language/errors.h"

namespace lessons {

ImageLesson::ImageLesson()
    : TargetLesson({
          .controlName = u"Image"_s,
          .headingLeft = 240,
          .methodFrame = {50, 50, 130, 160},
          .usageFrame = {200, 50, 125, 115},
      })
{
    setTargets(Image10, Image20[0], Image20[1], {.homes = fw::sideBySide(100), .colours = std::nullopt});

    const auto showAndStartSpreadsheet = [this](int t) {
        target(t).setVisible(true);
        fw::StartSpreadsheet();
    };
    const auto split = [](int t, int usage) { return rt::Integer(t == 0 && usage == 2 ? 1000 : 500); };
    setMethods({
        fw::dragMethod(*this, {.enablesTargets = false}),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()}),
        fw::refreshMethod(*this,
                          {.change = showAndStartSpreadsheet, .split = split, .explanation = imageRefreshText()}),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this),
    });
}

// A picture that can't be loaded costs only its own image; the first such error is reported.
void ImageLesson::InitDemoTargets()
{
    std::exception_ptr firstError;
    const auto load = [&](rt::Image& image, const QString& path) {
        PicturePath = path;
        try {
            image.setPicture(rt::LoadPicture(PicturePath));
        } catch (const rt::RuntimeError&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    };
    load(Image10, u"C:\\rumo_file12\\OLEFL10.bmp"_s);
    load(Image20[0], u"C:\\rumo_file12\\OLEFL20.bmp"_s);
    load(Image20[1], u"C:\\rumo_file12\\OLEFL30.bmp"_s);
    if (firstError)
        std::rethrow_exception(firstError);
}

// The usage frame and the images' enabled state are left alone.
void ImageLesson::ResetDemo()
{
    putTargetsHome();
    panel.parkAll();
    SetUsageCaptions();
}

} // namespace lessons
