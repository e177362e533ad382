#pragma once
// What the screen shows while a handler runs.
//
// The lessons' run time repaints nothing while an event handler runs, except what Refresh
// asks for. Qt, though, paints every pending change of a window whenever any widget of it is
// repainted. So a control's new look (its colours) is held back while a handler runs and
// handed to its widget when the control is refreshed or the outermost handler ends.
#include <functional>

namespace rt {

class Control;

namespace display {

// Whether an event handler is running (changes are held back).
bool holding();

// Runs one handler with changes held back; the outermost one shows them all at its end.
void runHandler(const std::function<void()>& handler);

// A control with held-back changes; it shows them through Control::showPending.
void hold(Control* control);
void forget(Control* control);

} // namespace display
} // namespace rt
