#pragma once
// The lesson on the methods of the DriveListBox. The lists keep their own height, and as they
// have no Click the demonstrations run from the labels and the window only.
#include "framework/target_lesson.h"
#include "runtime/controls/drivelistbox.h"

namespace lessons {

class DriveListBoxLesson : public fw::TargetLesson {
public:
    DriveListBoxLesson();

    rt::DriveListBox Drive10{*this, u"Drive10"_s};
    rt::DriveListBox Drive20[2]{{*this, u"Drive20"_s, 0}, {*this, u"Drive20"_s, 1}};
};

} // namespace lessons
