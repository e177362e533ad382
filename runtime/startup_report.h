#pragma once
// On request, a program tells when its first window has been painted and how much memory it
// holds then; bench/ reads it to measure start-up.
//   METHODLESSONS_REPORT_SHOWN=1   print one "shown" line on standard output
//   METHODLESSONS_QUIT_WHEN_SHOWN=1  and then quit
class QWidget;

namespace rt {

// Watches `window` for its first paint if the environment asks for the report. Only the first
// window painted in the process reports.
void reportWhenShown(QWidget& window);

} // namespace rt
