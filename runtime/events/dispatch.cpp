#include "runtime/events/dispatch.h"

#include <QCoreApplication>

#include "runtime/events/display.h"
#include "runtime/events/msgbox.h"
#include "runtime/language/errors.h"

namespace rt {

void dispatch(const std::function<void()>& handler)
{
    try {
        display::runHandler(handler);
    } catch (const RuntimeError& error) {
        showRuntimeError(error);
    }
}

void DoEvents()
{
    display::whileEventsRun([] { QCoreApplication::processEvents(); });
}

} // namespace rt
