#pragma once
// The lesson on the methods of the CommandButton: the seven common methods as they come.
#include "framework/target_lesson.h"
#include "runtime/controls/buttons.h"

namespace lessons {

class CommandButtonLesson : public fw::TargetLesson {
public:
    CommandButtonLesson();

    // Graphical buttons, so that their BackColor shows.
    rt::CommandButton Command10{*this, u"Command10"_s, -1, rt::vbButtonGraphical};
    rt::CommandButton Command20[2]{{*this, u"Command20"_s, 0, rt::vbButtonGraphical},
                                   {*this, u"Command20"_s, 1, rt::vbButtonGraphical}};

protected:
    void InitDemoTargets() override;
};

} // namespace lessons
