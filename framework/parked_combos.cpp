/*
 * Creates three combo boxes of equal width and parks them below the visible area; filling them is
 * a separate call.
 */
#include "framework/parked_combos.h"

namespace fw {

ParkedCombos::ParkedCombos(rt::Container& window)
    : Combo1(window, u"Combo1"_s, -1, rt::ComboBox::EditArea::OnFocus),
      Combo2(window, u"Combo2"_s, -1, rt::ComboBox::EditArea::OnFocus),
      Combo3(window, u"Combo3"_s, -1, rt::ComboBox::EditArea::OnFocus)
{
    for (rt::ComboBox* combo : {&Combo1, &Combo2, &Combo3})
        combo->setWidth(60);
    parkAll();
}

void ParkedCombos::fill()
{
    for (rt::ComboBox* combo : {&Combo1, &Combo2, &Combo3}) {
        // Clearing first keeps a repeated call at two items, whose positions match their numbers 0
        // and 1.
        combo->Clear();
        combo->AddItem(u"0-なし"_s);
        combo->AddItem(u"1-手動"_s);
    }
}

void ParkedCombos::parkAll(float top)
{
    for (rt::ComboBox* combo : {&Combo1, &Combo2, &Combo3})
        park(*combo, top);
}

} // namespace fw
