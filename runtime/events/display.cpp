#include "runtime/events/display.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rt::display {
namespace {

int depth = 0;
std::vector<HeldBack*> held;

struct Depth {
    Depth() { ++depth; }
    ~Depth()
    {
        if (--depth == 0)
            for (HeldBack* waiting : std::exchange(held, {}))
                waiting->showPending();
    }
};

} // namespace

HeldBack::~HeldBack() { std::erase(held, this); }

bool HeldBack::holdBackWhileHandlerRuns()
{
    if (depth == 0)
        return false;
    if (std::ranges::find(held, this) == held.end())
        held.push_back(this);
    return true;
}

void runHandler(const std::function<void()>& handler)
{
    const Depth nested;
    handler();
}

} // namespace rt::display
