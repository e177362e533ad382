#pragma once
// The CheckBox lesson's own explanation.
#include "framework/texts.h"

namespace lessons {

fw::Lines checkBoxRefreshText();

} // namespace lessons
