#pragma once
// The three combo boxes that several lessons carry below the visible area and never show.
#include "framework/box.h"
#include "runtime/controls/combobox.h"

namespace fw {

class ParkedCombos {
public:
    // They start empty and parked.
    explicit ParkedCombos(rt::Container& window);

    // Gives each the two link modes as its only items.
    void fill();
    // Needed again only after the window's size or scale has changed.
    void parkAll(float top = kParkedTop);

    rt::ComboBox Combo1, Combo2, Combo3;
};

} // namespace fw
