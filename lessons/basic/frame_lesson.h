#pragma once
// The lesson on the methods of the Frame: three empty frames as targets. A frame takes no focus,
// so SetFocus demonstrates nothing.
#include "framework/target_lesson.h"
#include "runtime/controls/frame.h"

namespace lessons {

class FrameLesson : public fw::TargetLesson {
public:
    FrameLesson();

    rt::Frame Frame10{*this, u"Frame10"_s};
    rt::Frame Frame20[2]{{*this, u"Frame20"_s, 0}, {*this, u"Frame20"_s, 1}};
};

} // namespace lessons
