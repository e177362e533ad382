#pragma once
// The Image lesson's own explanation.
#include "framework/texts.h"

namespace lessons {

fw::Lines imageRefreshText();

} // namespace lessons
