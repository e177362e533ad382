#include "runtime/language/random.h"

#include <random>

namespace rt {

float Rnd()
{
    static std::mt19937 generator;
    // 24 bits are what a Single holds exactly; more could round up to 1.
    return float(generator() >> 8) / float(1 << 24);
}

} // namespace rt
