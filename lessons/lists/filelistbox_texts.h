#pragma once
// The FileListBox lesson's own explanation.
#include "framework/texts.h"

namespace lessons {

fw::Lines fileListBoxRefreshText();

} // namespace lessons
