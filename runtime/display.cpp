/*
 * Counts the handlers now running and lists the controls whose changes wait; when the count
 * returns to zero, the listed controls are told to show them.
 */
#include "display.h"

#include <algorithm>
#include <vector>

#include "control.h"

namespace rt::display {
namespace {

int depth = 0;

std::vector<Control*>& held()
{
    static std::vector<Control*> controls;
    return controls;
}

void showAll()
{
    // Showing may not add more, but take the list first to be safe.
    std::vector<Control*> controls;
    controls.swap(held());
    for (Control* c : controls)
        c->showPending();
}

struct Depth {
    Depth() { ++depth; }
    ~Depth()
    {
        // Runs even when the handler throws, so the count stays balanced. A nested handler takes
        // it from 2 to 1 and shows nothing.
        if (--depth == 0)
            showAll();
    }
};

} // namespace

bool holding() { return depth > 0; }

void runHandler(const std::function<void()>& handler)
{
    Depth d;
    handler();
}

void hold(Control* control)
{
    auto& list = held();
    if (std::find(list.begin(), list.end(), control) == list.end())
        list.push_back(control);
}

void forget(Control* control) { std::erase(held(), control); }

} // namespace rt::display
