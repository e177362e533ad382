#pragma once
// The values in which one lesson window differs from another. Places are in the window's own units
// (kLessonScale in lesson_geometry.h); the options inside the two frames are placed in twips.
#include <vector>

#include "framework/box.h"
#include "framework/common_texts.h"

namespace fw {

// Options one under the other, from option number `first` up to the next column's.
struct OptionColumn {
    int first;
    float left, width;
};

struct LessonLayout {
    QString controlName; // "CommandButton"
    float headingLeft = 200;
    Box methodFrame{50, 50, 130, 175};
    QString methodFrameCaption = u"メソッドの項目"_s;
    std::vector<OptionColumn> methodColumns{{1, 200, 1500}};
    Box usageFrame{200, 50, 130, 115};
    OptionColumn usageColumn{1, 200, 1600};
    int usageOptions = 4;
    float resetButtonLeft = 510;
    Lines about = aboutText();
};

} // namespace fw
