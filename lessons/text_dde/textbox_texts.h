/*
 * Each function needs no state and builds its lines anew at every call, so a caller may change the
 * list it gets.
 */
#pragma once
// The TextBox lesson's own explanations.
#include "framework/texts.h"

namespace lessons {

fw::Lines textBoxDragText();
fw::Lines textBoxLinkExecuteText();
fw::Lines textBoxLinkPokeText();
fw::Lines textBoxLinkRequestText();
fw::Lines textBoxLinkSendText();
fw::Lines textBoxOLEDragText();
fw::Lines textBoxRefreshText();
fw::Lines textBoxSetFocusText();
fw::Lines textBoxShowWhatsThisText();
fw::Lines textBoxZOrderText();

} // namespace lessons
