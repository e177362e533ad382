#pragma once
// The one place where every event handler is run.
#include <functional>

namespace rt {

// Runs one event handler. A run-time error abandons that handler only: the error box is shown
// and the program goes on. Nested events (an option's Click raised by code) come through here
// too, so an error in one leaves the handler that raised it running.
void dispatch(const std::function<void()>& handler);

// Handles the events that are waiting, from inside a handler.
void DoEvents();

} // namespace rt
