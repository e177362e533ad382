#pragma once
// The lesson on the methods of the Image: three images showing the sample pictures, six
// methods (an Image has no SetFocus), and a Refresh demonstration that starts the spreadsheet
// before it counts.
#include "framework/target_lesson.h"
#include "runtime/controls/image.h"

namespace lessons {

class ImageLesson : public fw::TargetLesson {
public:
    ImageLesson();

    void ResetDemo() override;

    rt::Image Image10{*this, u"Image10"_s};
    rt::Image Image20[2]{{*this, u"Image20"_s, 0}, {*this, u"Image20"_s, 1}};

    // The path handed to each picture load; after start-up it keeps the last one.
    QString PicturePath;

protected:
    void InitDemoTargets() override;
};

} // namespace lessons
