#pragma once
// Colours as the lessons write them: &HBBGGRR, or a system colour &H800000nn.
#include <QColor>
#include <cstdint>

namespace rt {

using Color = std::uint32_t;

// Each part from 0 to 255.
constexpr Color RGB(int red, int green, int blue) { return Color(red | green << 8 | blue << 16); }

// A colour of the fixed palette of sixteen; an index outside 0 to 15 is error 5.
Color QBColor(int index);

// The one place where &HBBGGRR turns into a Qt colour (system colours from the palette).
QColor toQColor(Color color);

} // namespace rt
