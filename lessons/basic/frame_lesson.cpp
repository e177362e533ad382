#include "frame_lesson.h"

#include "explanation_changes.h"

namespace lessons {
namespace {

fw::LessonParams lessonParams()
{
    fw::LessonParams p;
    p.controlName = QStringLiteral("Frame");
    p.headingLeft = 240;
    p.methods = fw::commonMethods();
    p.usageFrameHeightAtLoad = 90;
    p.usage3RestoresColours = false;
    p.targets = {{
        {QStringLiteral("Frame10"), QStringLiteral("Frame10"), 0x80FF80, 0x008000, fw::standardHome(0, 70)},
        {QStringLiteral("Frame20(0)"), QStringLiteral("Frame20(0)"), 0x8080FF, 0x0000C0, fw::standardHome(1, 70)},
        {QStringLiteral("Frame20(1)"), QStringLiteral("Frame20(1)"), 0xFFFF80, 0x808000, fw::standardHome(2, 70)},
    }};
    return p;
}

} // namespace

FrameLesson::FrameLesson()
    : fw::LessonWindow(lessonParams()),
      Frame10(*this, QStringLiteral("Frame10")),
      Frame20{rt::Frame(*this, QStringLiteral("Frame20"), 0), rt::Frame(*this, QStringLiteral("Frame20"), 1)}
{
    // Design colours; start-up sets them again.
    Frame10.setBackColor(0x80FF80);
    Frame20[0].setBackColor(0x8080FF);
    Frame20[1].setBackColor(0xFFFF80);
    setTargets(Frame10, Frame20[0], Frame20[1]);
    applyFrameExplanations(texts());
}

// A frame cannot take the focus: the click ends with no change.
void FrameLesson::DemoSetFocus(int, int) {}

} // namespace lessons
