#include "optionbutton_lesson.h"

#include "explanation_changes.h"

namespace lessons {
namespace {

fw::LessonParams lessonParams()
{
    fw::LessonParams p;
    p.controlName = QStringLiteral("OptionButton");
    p.headingLeft = 210;
    p.methods = fw::commonMethods();
    p.usage3RestoresColours = false;
    p.targets = {{
        {QStringLiteral("Option10"), QStringLiteral("Option10"), 0x80FF80, 0x008000, fw::standardHome(0)},
        {QStringLiteral("Option20(0)"), QStringLiteral("Option20(0)"), 0x8080FF, 0x0000C0, fw::standardHome(1)},
        {QStringLiteral("Option20(1)"), QStringLiteral("Option20(1)"), 0xFFFF80, 0x808000, fw::standardHome(2)},
    }};
    return p;
}

} // namespace

OptionButtonLesson::OptionButtonLesson()
    : fw::LessonWindow(lessonParams()),
      Option10(*this, QStringLiteral("Option10")),
      Option20{rt::OptionButton(*this, QStringLiteral("Option20"), 0),
               rt::OptionButton(*this, QStringLiteral("Option20"), 1, rt::vbButtonGraphical)}
{
    // Design colours; start-up replaces them. No target is selected.
    Option10.setBackColor(0x00FF00);
    Option20[0].setBackColor(0x8080FF);
    Option20[1].setBackColor(0xFFFF80);
    setTargets(Option10, Option20[0], Option20[1]);
    applyFrameExplanations(texts());
}

} // namespace lessons
