#pragma once
// Where the ComboBox and DriveListBox lessons put their targets to show ZOrder.
#include <algorithm>

#include "framework/target_lesson.h"

namespace lessons {

// A drop-down's height does not grow with the window: on a large screen the full step would leave
// nothing overlapping for ZOrder to show.
inline fw::TargetBoxes dropDownPile(float height)
{
    return fw::piledUp({370, 230, 200, height}, 20, std::min(10.0f, height * 2 / 3));
}

} // namespace lessons
