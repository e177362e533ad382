#pragma once
// Changes to the framework's method explanations that lessons of several groups share.
#include "texts.h"

namespace fw {

// Move's step line for usage (3) names the controls as well as their labels, as the step
// lines of the other usages do.
void nameControlsInMoveStep3(TextBook& book);

// OLEDrag's closing hint names the events lesson with a blank after the control name.
void spaceControlNameInOLEDragHint(TextBook& book);

// Refresh lines `first` to `last` one blank deeper; the section headings keep their place.
void deepenRefreshLines(TextBook& book, int first, int last);

} // namespace fw
