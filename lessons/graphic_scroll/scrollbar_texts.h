#pragma once
// The scroll-bar lessons' own texts.
#include "framework/texts.h"

namespace lessons {

fw::Lines hScrollBarAboutText();
fw::Lines hScrollBarRefreshText();
fw::Lines vScrollBarRefreshText();

} // namespace lessons
