#include "runtime/language/loops.h"

#include <cstdint>

namespace rt {
namespace {

// Each multiplication waits for the one before it, about three cycles on any current processor.
constexpr int kMultiplicationsPerStep = 192;

bool delayWork = true;
// Read and written by every step, so that the optimiser can drop none of them.
volatile std::uint64_t product = 3;

void delayStep()
{
    std::uint64_t value = product;
    if (delayWork)
        for (int i = 0; i < kMultiplicationsPerStep; ++i)
            value *= value;
    product = value;
}

} // namespace

void EmptyLoop(Integer& var, Integer from, Integer to)
{
    int step = from;
    for (const int last = to; step <= last; ++step)
        delayStep();
    var = Integer::from(step);
}

void setDelayWork(bool on) { delayWork = on; }

} // namespace rt
