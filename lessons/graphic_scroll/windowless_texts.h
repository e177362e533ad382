#pragma once
// The Shape and Line lessons' own texts.
#include "framework/texts.h"

namespace lessons {

fw::Lines windowlessAboutText();
fw::Lines lineRefreshText();

} // namespace lessons
