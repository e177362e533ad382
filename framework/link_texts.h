#pragma once
// The explanations of the four link methods.
#include "framework/texts.h"

namespace fw {

// `labels` is how the step that says what to click names the three target labels:
// "Label名Label10,Label名Label20(0),Label名Label20(1)".
Lines linkExecuteText(const QString& labels);
Lines linkPokeText(const QString& labels);
Lines linkRequestText(const QString& labels);
Lines linkSendText();

} // namespace fw
