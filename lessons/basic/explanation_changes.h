#pragma once
// Changes to the framework's method explanations that several basic lessons share.
#include "texts.h"

namespace lessons {

// Move's step line for usage (3) names the controls as well as their labels, as the step
// lines of the other usages do.
void nameControlsInMoveStep3(fw::TextBook& book);

// OLEDrag's closing hint names the events lesson with a blank after the control name.
void spaceControlNameInOLEDragHint(fw::TextBook& book);

// The explanations of the Frame lesson, which the OptionButton lesson shows with its own
// names: the two changes above, and every Refresh line under the two section headings
// indented by one blank more.
void applyFrameExplanations(fw::TextBook& book);

} // namespace lessons
