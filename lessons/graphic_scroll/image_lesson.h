#pragma once
// The lesson on the methods of the Image: three images showing the sample pictures, six
// methods (an Image has no SetFocus), and a Refresh demonstration that starts the spreadsheet
// before it counts.
#include <array>

#include "image.h"
#include "lesson_window.h"

namespace lessons {

class ImageLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    ImageLesson();

    rt::Image Image10;
    std::array<rt::Image, 2> Image20;

    // The path handed to each picture load; after start-up it keeps the last one.
    QString PicturePath;

    void LessonStepsAtLoad() override;
    void ResetDemo() override;
    void ShowCounterPanel() override;

protected:
    void DemoRefresh(int t, int usage) override;
};

} // namespace lessons
