#pragma once
// What the ListBox and ComboBox lessons share: three lists of sample items as targets, and the
// methods AddItem, Clear and RemoveItem on them. The item that the learner clicks plays no part in
// these: the panel says what is added or removed, and where.
#include "framework/target_lesson.h"
#include "runtime/controls/list_control.h"

namespace lessons {

class FilledListLesson : public fw::TargetLesson {
public:
    using TargetLesson::TargetLesson;

    rt::FilledList& list(int t) const { return dynamic_cast<rt::FilledList&>(target(t)); }

protected:
    // Appends the list's ten sample items to whatever it holds.
    void addSampleItems(int t);

    // The count box shows the first list's ListCount, and after a click that of the clicked list.
    fw::Method addItemMethod(const fw::PanelRow& name, const fw::PanelRow& position, const fw::PanelRow& count,
                             const fw::Lines& explanation);
    fw::Method clearMethod(const fw::Lines& explanation);
    fw::Method removeItemMethod(const fw::PanelRow& position, const fw::PanelRow& count, const fw::Lines& explanation);

    void showCount(int t, rt::TextBox& box);
};

} // namespace lessons
