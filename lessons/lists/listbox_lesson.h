#pragma once
// The lesson on the methods of the ListBox. Its reset refills the lists and leaves no method
// selected, and the window itself answers no click.
#include "lessons/lists/filled_list_lesson.h"
#include "runtime/controls/listbox.h"

namespace lessons {

class ListBoxLesson : public FilledListLesson {
public:
    ListBoxLesson();

    rt::ListBox List10{*this, u"List10"_s};
    rt::ListBox List20[2]{{*this, u"List20"_s, 0}, {*this, u"List20"_s, 1}};

protected:
    void Form1_Load() override;
    void Command101_Click() override;

private:
    void FillDemoLists();
};

} // namespace lessons
