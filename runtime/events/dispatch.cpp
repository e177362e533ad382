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
    } catch (const std::exception& fault) {
        // A fault of our own ends this handler like any run-time error, not the whole lesson.
        showRuntimeError(RuntimeError(ErrorNumber::InternalError, QString::fromLocal8Bit(fault.what())));
    }
}

void DoEvents()
{
    display::whileEventsRun([] { QCoreApplication::processEvents(); });
}

} // namespace rt
