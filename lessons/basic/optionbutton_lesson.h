#pragma once
// The lesson on the methods of the OptionButton: three option buttons lying on the window,
// an option group of their own apart from the method and usage lists in their frames.
#include "framework/target_lesson.h"
#include "runtime/controls/buttons.h"

namespace lessons {

class OptionButtonLesson : public fw::TargetLesson {
public:
    OptionButtonLesson();

    rt::OptionButton Option10{*this, u"Option10"_s};
    rt::OptionButton Option20[2]{{*this, u"Option20"_s, 0}, {*this, u"Option20"_s, 1, rt::vbButtonGraphical}};
};

} // namespace lessons
