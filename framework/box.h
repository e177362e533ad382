#pragma once
// A control's place and size, in the units of its container.
#include "runtime/controls/control.h"

namespace fw {

struct Box {
    float left, top, width, height;
    bool operator==(const Box&) const = default;
};

inline void place(rt::Control& control, const Box& box) { control.Move(box.left, box.top, box.width, box.height); }

// A lesson hides a control by putting it below its 510-unit client area, where it keeps its
// contents, its size and its turn in the tab order.
inline constexpr float kParkedTop = 700;
inline void park(rt::Control& control, float top = kParkedTop) { control.setTop(top); }

} // namespace fw
