/*
 * Counts how many handlers are running inside one another and lists the objects whose changes must
 * wait. The list is emptied when the count falls back to zero.
 */
#include "runtime/events/display.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <utility>
#include <vector>

namespace rt::display {
namespace {

int depth = 0;
std::vector<HeldBack*> held;

void showAll()
{
    for (HeldBack* waiting : std::exchange(held, {}))
        waiting->showPending();
}

struct Depth {
    Depth() { ++depth; }
    ~Depth()
    {
        if (--depth == 0)
            showAll();
    }
};

} // namespace

HeldBack::~HeldBack() { std::erase(held, this); }

bool HeldBack::holdBackWhileHandlerRuns()
{
    if (depth == 0)
        return false;
    // An object is listed once, however often it changes.
    if (std::ranges::find(held, this) == held.end())
        held.push_back(this);
    return true;
}

void runHandler(const std::function<void()>& handler)
{
    const Depth nested;
    handler();
}

void whileEventsRun(const std::function<void()>& loop)
{
    // The depth returns to its former value even if the loop throws.
    const QScopedValueRollback outside(depth, 0);
    showAll();
    loop();
}

} // namespace rt::display
