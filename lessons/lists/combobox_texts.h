#pragma once
// The ComboBox lesson's own texts.
#include "framework/texts.h"

namespace lessons {

// A shared explanation under this lesson's section headings.
fw::Lines retitled(fw::Lines explanation);

fw::Lines comboBoxAboutText();
fw::Lines comboBoxAddItemText();
fw::Lines comboBoxClearText();
fw::Lines comboBoxRefreshText();
fw::Lines comboBoxRemoveItemText();

} // namespace lessons
