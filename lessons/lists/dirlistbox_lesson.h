#pragma once
// The lesson on the methods of the DirListBox: three lists one under the other, and an explanation
// panel whose text can be dragged and dropped.
#include "framework/target_lesson.h"
#include "runtime/controls/dirlistbox.h"

namespace lessons {

class DirListBoxLesson : public fw::TargetLesson {
public:
    DirListBoxLesson();

    rt::DirListBox Dir10{*this, u"Dir10"_s};
    rt::DirListBox Dir20[2]{{*this, u"Dir20"_s, 0}, {*this, u"Dir20"_s, 1}};

protected:
    void InitDemoTargets() override;
};

} // namespace lessons
