#pragma once
// The explanations of the Frame lesson, which the OptionButton lesson shows with its own
// names.
#include "texts.h"

namespace lessons {

// Move's usage (3) step and OLEDrag's hint as several lessons change them, and every Refresh
// line under the two section headings one blank deeper.
void applyFrameExplanations(fw::TextBook& book);

} // namespace lessons
