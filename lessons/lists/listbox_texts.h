#pragma once
// The ListBox lesson's own explanations.
#include "framework/texts.h"

namespace lessons {

fw::Lines listBoxAddItemText();
fw::Lines listBoxClearText();
fw::Lines listBoxRemoveItemText();

} // namespace lessons
