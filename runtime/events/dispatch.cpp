#include "runtime/events/dispatch.h"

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

} // namespace rt
