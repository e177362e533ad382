#pragma once
// The lesson on the methods of the CheckBox. Its targets keep their own check marks, which
// the lesson never reads. It sets its targets up in every reset, names a help file for the
// ShowWhatsThis demonstrations and shows Check10's topic as soon as that method is chosen;
// the window itself answers no click.
#include "buttons.h"
#include "lesson_window.h"

namespace lessons {

class CheckBoxLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    CheckBoxLesson();

    rt::CheckBox Check10;
    std::array<rt::CheckBox, 2> Check20;  // Check20(1) graphical

    // The help file whose topics the ShowWhatsThis demonstrations show.
    static QString helpFile();

    void LayOut() override;
    void InitDemoTargets() override;
    void ResetDemo() override;

protected:
    void PrepareMethod(const QString& method) override;
    void DemoMove(int t, int usage) override;
};

} // namespace lessons
