/*
 * Sets up the ListBox lesson on top of the shared list methods, adding its own panel layout and
 * texts. Loading and resetting both run the base step first and then refill the lists, so they end
 * with ten sample items each and the count box showing that of the first list. The reset also
 * clears the method options.
 */
#include "lessons/lists/listbox_lesson.h"

#include "framework/common_methods.h"
#include "lessons/lists/listbox_texts.h"

namespace lessons {

ListBoxLesson::ListBoxLesson()
    : FilledListLesson({.controlName = u"ListBox"_s, .headingLeft = 235, .methodFrame = {50, 50, 130, 240}})
{
    setTargets(List10, List20[0], List20[1], {.homes = fw::sideBySide(100)});
    Click = nullptr;

    // Both AddItem and RemoveItem keep the count in box 3, which FillDemoLists() writes to
    // directly as panel.Text3; renumbering one means changing the other.
    setMethods({
        addItemMethod({1, {500, 110, 80, 20}, QString(), u"AddItemする名前 ="_s, {-120, 3, 100}},
                      {2, {500, 140, 80, 20}, u"0"_s, u"AddItemする位置 ="_s, {-120, 3, 100}},
                      {3, {500, 170, 80, 20}, {}, u"ListCountの数 ="_s, {-120, 3, 100}}, listBoxAddItemText()),
        clearMethod(listBoxClearText()),
        fw::dragMethod(*this),
        fw::moveMethod(*this, {.resetTo = fw::sideBySide(70), .explanation = fw::moveTextNamingControls()}),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()}),
        fw::refreshMethod(*this, {.explanation = fw::refreshTextIndented()}),
        removeItemMethod({2, {500, 110, 80, 20}, u"0"_s, u"RemoveItemする位置 ="_s, {-130, 3, 120}},
                         {3, {500, 140, 80, 20}, {}, u"ListCountの数 ="_s, {-130, 3, 100}}, listBoxRemoveItemText()),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this, {fw::piledUp({370, 200, 200, 100}, 30, 20), fw::zOrderTextDescribed()}),
    });
}

void ListBoxLesson::Form1_Load()
{
    // The base step goes first, so whatever it leaves in the lists is cleared by the refill.
    FilledListLesson::Form1_Load();
    FillDemoLists();
}

void ListBoxLesson::Command101_Click()
{
    // Options are numbered from 1, hence the inclusive loop below: with the ten methods set up
    // here it clears options 1 to 10.
    FilledListLesson::Command101_Click();
    // Nothing stays selected. Clearing an option raises nothing.
    for (int number = 1; number <= int(methods().size()); ++number)
        Option(number).setValue(false);
    Option31.setValue(false);
    FillDemoLists();
}

void ListBoxLesson::FillDemoLists()
{
    for (int t = 0; t < 3; ++t) {
        // addSampleItems() appends, so without this a reset would leave twenty items instead of
        // ten.
        list(t).Clear();
        addSampleItems(t);
    }
    showCount(0, panel.Text3);
}

} // namespace lessons
