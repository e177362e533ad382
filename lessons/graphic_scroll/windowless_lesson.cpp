#include "windowless_lesson.h"

namespace lessons {

WindowlessLesson::WindowlessLesson(fw::LessonParams params) : fw::LessonWindow(std::move(params))
{
    // (注3) names only the properties lesson of the same control.
    texts().replaceAboutLine(19, QStringLiteral("   - 「{control}のプロパティのトワリス」"));
}

void WindowlessLesson::IndentRefreshSteps()
{
    const QString refresh = QStringLiteral("Refresh");
    texts().replaceLine(refresh, 4, QStringLiteral("    - メソッドは[使用するイベント]の各イベントによりスタートします。"));
    texts().replaceLine(refresh, 5, QStringLiteral("  (1) [Refresh使用] の場合。"));
    texts().replaceLine(refresh, 6, QStringLiteral("  (2) [Refresh未使用] の場合。"));
    texts().replaceLine(refresh, 8, QStringLiteral("    - カウント数の欄に時間の経過を表示します。"));
}

void WindowlessLesson::InitDemoTargets()
{
    ParkPanelAtStartUp();
    ZeroCounters();
}

} // namespace lessons
