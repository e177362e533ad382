#pragma once
// The lesson on the methods of the CheckBox. Its targets keep their own check marks, which the
// lesson never reads; it has a help file, and the window itself answers no click.
#include "framework/target_lesson.h"
#include "runtime/controls/buttons.h"

namespace lessons {

class CheckBoxLesson : public fw::TargetLesson {
public:
    CheckBoxLesson();

    void ResetDemo() override;

    rt::CheckBox Check10{*this, u"Check10"_s};
    rt::CheckBox Check20[2]{{*this, u"Check20"_s, 0}, {*this, u"Check20"_s, 1, rt::vbButtonGraphical}};

protected:
    void InitDemoTargets() override;

private:
    fw::MethodOption moveOption_;
};

} // namespace lessons
