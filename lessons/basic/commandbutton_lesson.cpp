#include "commandbutton_lesson.h"

namespace lessons {
namespace {

fw::LessonParams lessonParams()
{
    fw::LessonParams p;
    p.controlName = QStringLiteral("CommandButton");
    p.methods = fw::commonMethods();
    p.targets = {{
        {QStringLiteral("Command10"), QStringLiteral("Command10"), 0x80FF80, 0x008000, fw::standardHome(0)},
        {QStringLiteral("Command20(0)"), QStringLiteral("Command20    (0)"), 0x8080FF, 0x0000C0, fw::standardHome(1)},
        {QStringLiteral("Command20(1)"), QStringLiteral("Command20    (1)"), 0xFFFF80, 0x808000, fw::standardHome(2)},
    }};
    return p;
}

} // namespace

CommandButtonLesson::CommandButtonLesson()
    : fw::LessonWindow(lessonParams()),
      Command10(*this, QStringLiteral("Command10"), -1, rt::vbButtonGraphical),
      Command20{rt::CommandButton(*this, QStringLiteral("Command20"), 0, rt::vbButtonGraphical),
                rt::CommandButton(*this, QStringLiteral("Command20"), 1, rt::vbButtonGraphical)}
{
    // Design colours; start-up replaces them.
    Command10.setBackColor(0x80FF80);
    Command20[0].setBackColor(0x8080FF);
    Command20[1].setBackColor(0xFFFF00);
    setTargets(Command10, Command20[0], Command20[1]);
}

} // namespace lessons
