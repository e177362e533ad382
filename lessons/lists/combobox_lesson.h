#pragma once
// The lesson on the methods of the ComboBox. Choosing AddItem, as start-up and reset do, appends
// the sample items once more: the lists grow, and only Clear and RemoveItem shorten them.
#include "lessons/lists/filled_list_lesson.h"
#include "runtime/controls/combobox.h"

namespace lessons {

class ComboBoxLesson : public FilledListLesson {
public:
    ComboBoxLesson();

    rt::ComboBox Combo10{*this, u"Combo10"_s};
    rt::ComboBox Combo20[2]{{*this, u"Combo20"_s, 0}, {*this, u"Combo20"_s, 1}};

protected:
    void InitDemoTargets() override;

private:
    fw::Method growingAddItemMethod();
    fw::Method oleDragMethod();
};

} // namespace lessons
