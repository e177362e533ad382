#pragma once

namespace rt {

// The next random number, at least 0 and below 1. Every start of a program gives the same sequence.
float Rnd();

} // namespace rt
