#pragma once
// The lesson on the methods of the Shape: Move, Refresh and ZOrder on three squares. The
// shapes raise no events, so a click on one is a click on the window.
#include "framework/target_lesson.h"
#include "runtime/controls/shape.h"

namespace lessons {

class ShapeLesson : public fw::TargetLesson {
public:
    ShapeLesson();

    rt::Shape Shape10{*this, u"Shape10"_s};
    rt::Shape Shape20[2]{{*this, u"Shape20"_s, 0}, {*this, u"Shape20"_s, 1}};
};

} // namespace lessons
