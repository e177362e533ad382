#pragma once
// The language's counted For loop on a lesson variable, and the empty delay loop that must
// really run.
#include "runtime/language/numbers.h"

namespace rt {

// For var = from To to: body; Next. The variable is left one past the last value; that last
// step is overflow-checked as the language's own loop is.
template <typename Int, typename Body>
void For(Int& var, Int from, Int to, Body&& body)
{
    for (var = from; var.value() <= to.value(); var += Int(1))
        body();
}

// For var = from To to: Next, with nothing inside: the lessons' delay. It reads no clock. Every
// step does a fixed amount of processor work, so that today's machines take about as long over it
// as a learner needs to watch a count.
void EmptyLoop(Integer& var, Integer from, Integer to);

// With the work off, a step of EmptyLoop only counts: for runs that nobody watches.
void setDelayWork(bool on);

} // namespace rt
