#pragma once
// Colours as the lessons write them: &HBBGGRR, or a system colour &H800000nn.
#include <QColor>
#include <cstdint>

namespace rt {

using Color = std::uint32_t;

// The one place where &HBBGGRR turns into a Qt colour (system colours from the palette).
QColor toQColor(Color color);

} // namespace rt
