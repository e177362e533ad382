#include "windowless_lesson.h"

#include "text_variants.h"

namespace lessons {

WindowlessLesson::WindowlessLesson(fw::LessonParams params) : fw::LessonWindow(std::move(params))
{
    // (注3) names only the properties lesson of the same control.
    texts().replaceAboutLine(19, QStringLiteral("   - 「{control}のプロパティのトワリス」"));
}

void WindowlessLesson::IndentRefreshSteps()
{
    fw::deepenRefreshLines(texts(), 4, 8);
}

void WindowlessLesson::InitDemoTargets()
{
    ParkPanelAtStartUp();
    ZeroCounters();
}

} // namespace lessons
