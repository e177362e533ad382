#pragma once
// The texts that lessons share: the footer, the about text, the explanations of the seven
// common methods, and the variants of those that lessons of several groups show.
#include "framework/texts.h"

namespace fw {

QString footerText();
Lines aboutText();

Lines dragText();
Lines moveText();
Lines oleDragText();
Lines refreshText();
Lines setFocusText();
Lines showWhatsThisText();
Lines zOrderText();

// The step of usage (3) names the controls as well as their labels, as the other steps do.
Lines moveTextNamingControls();
// The closing hint has a blank after the control name.
Lines oleDragTextSpaced();
// Everything under the two section headings stands one blank deeper.
Lines refreshTextIndented();
// With a description as line 2.
Lines zOrderTextDescribed();

} // namespace fw
