#pragma once
// Screen metrics in twips (1440 per logical inch), and the twip/pixel conversion.

namespace rt {

struct ScreenMetrics {
    static float Width();  // twips
    static float Height(); // twips
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
};

inline constexpr ScreenMetrics Screen{};

} // namespace rt
