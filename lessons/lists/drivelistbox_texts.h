#pragma once
// The DriveListBox lesson's explanations are the common ones, but tell to click the labels only.
#include "framework/texts.h"

namespace lessons {

fw::Lines namingLabelsOnly(fw::Lines lines);

} // namespace lessons
