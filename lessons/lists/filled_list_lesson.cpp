/*
 * Supplies the sample items and the AddItem, Clear and RemoveItem entries for lessons with three
 * fillable lists. An entry's select step opens its panel rows and shows the first list's count;
 * its run step reads those boxes, changes list t and shows that list's new count. Clear has no
 * panel and leaves the count box alone.
 */
#include "lessons/lists/filled_list_lesson.h"

namespace lessons {

void FilledListLesson::addSampleItems(int t)
{
    // Turns the target index into the number shown in the item: t = 2 and digit 3 give "項目201-3".
    // Only 0 to 2 are valid, as at() throws beyond that.
    constexpr std::array listNumbers{10, 200, 201};
    for (int digit = 0; digit <= 9; ++digit)
        list(t).AddItem(u"項目%1-%2"_s.arg(listNumbers.at(t)).arg(digit));
}

fw::Method FilledListLesson::addItemMethod(const fw::PanelRow& name, const fw::PanelRow& position,
                                           const fw::PanelRow& count, const fw::Lines& explanation)
{
    fw::Method method{.name = u"AddItem"_s, .explanation = explanation};
    // Captures the rows by value, since the lambdas outlive the references passed in.
    method.select = [=, this] {
        panel.show({name, position, count});
        showCount(0, panel.box(count.box));
    };
    method.run = [=, this](int t, int) {
        // The position is read at each run, so an edit made after selecting the method counts.
        list(t).AddItem(panel.box(name.box).Text(), rt::CInt(panel.box(position.box).Text()));
        showCount(t, panel.box(count.box));
    };
    return method;
}

fw::Method FilledListLesson::clearMethod(const fw::Lines& explanation)
{
    return {.name = u"Clear"_s, .explanation = explanation, .run = [this](int t, int) { list(t).Clear(); }};
}

fw::Method FilledListLesson::removeItemMethod(const fw::PanelRow& position, const fw::PanelRow& count,
                                              const fw::Lines& explanation)
{
    fw::Method method{.name = u"RemoveItem"_s, .explanation = explanation};
    method.select = [=, this] {
        panel.show({position, count});
        showCount(0, panel.box(count.box));
    };
    method.run = [=, this](int t, int) {
        // Must precede showCount(), which would otherwise show the count from before the removal.
        list(t).RemoveItem(rt::CInt(panel.box(position.box).Text()));
        showCount(t, panel.box(count.box));
    };
    return method;
}

void FilledListLesson::showCount(int t, rt::TextBox& box) { box.setText(rt::Text(list(t).ListCount())); }

} // namespace lessons
