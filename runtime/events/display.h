#pragma once
// What the screen shows while a handler runs.
//
// The lessons' run time repaints nothing while an event handler runs, except what Refresh
// asks for. Qt, though, paints every pending change of a window whenever any widget of it is
// repainted. So a control's new look (colours, text) is held back while a handler runs and
// handed to its widget when the control is refreshed or the outermost handler ends.
#include <functional>

namespace rt::display {

// Something whose changes wait for the end of the running handler.
class HeldBack {
public:
    // Hands the changes held back so far to the widget.
    virtual void showPending() = 0;

protected:
    ~HeldBack();
    // While a handler runs: books showPending for its end and returns true.
    bool holdBackWhileHandlerRuns();
};

// Runs one handler with changes held back; the outermost one shows them all at its end.
void runHandler(const std::function<void()>& handler);

// Runs something that lets events through inside a handler (a message box, an OLE drag): the
// screen catches up first, and the handlers that run meanwhile count as outermost ones.
void whileEventsRun(const std::function<void()>& loop);

} // namespace rt::display
