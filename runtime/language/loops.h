#pragma once
// The language's counted For loop on a lesson variable, and the empty delay loop that must
// really run.
#include <cstdint>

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

// For var = from To to: Next, with nothing inside. It counts in a volatile variable so that
// the optimiser keeps every step; the lesson variable ends as the language's loop leaves it.
template <typename Int>
void EmptyLoop(Int& var, Int from, Int to)
{
    volatile std::int64_t counter = from.value();
    while (counter <= to.value())
        counter = counter + 1;
    var = Int::from(counter);
}

} // namespace rt
