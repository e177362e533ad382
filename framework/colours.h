#pragma once
// The colours that every lesson window shares (&HBBGGRR).
#include "runtime/graphics/colors.h"

namespace fw {

inline constexpr rt::Color kWindowColour = 0xC0FFC0;
inline constexpr rt::Color kCaptionColour = 0xFF0000;

} // namespace fw
