#pragma once
// The lesson on the methods of the Form. It has no targets: every method acts on the lesson window
// itself, on its menu or on the second window. After start-up the window works in pixels.
#include "framework/lesson_window.h"
#include "framework/parked_combos.h"
#include "lessons/form/second_form.h"
#include "runtime/controls/menu.h"
#include "runtime/controls/timer.h"

namespace lessons {

class FormLesson : public fw::LessonWindow {
public:
    FormLesson();

    void ResetDemo() override;
    void parkPanel();
    void setPanelFontSize(float points);

    // The panels and figures are placed in pixels that suit a small screen, but the lists grow with
    // the screen: how far right and down they must go to stay clear of the lists and the label.
    QPointF clearance() const;

    // Move's sizes suit a small screen too, and would cut the usage list and the buttons off a large
    // screen's layout: draws the layout together into the window, at most to that of a small screen.
    void tightenLayout();

    rt::Label Label40{*this, u"Label40"_s};
    rt::CheckBox Check51{*this, u"Check51"_s}; // nothing reads it
    fw::ParkedCombos combos{*this};
    rt::Timer Timer1;

    rt::Menu F10{*this, u"F10"_s, u"Formの使用法1"_s};
    rt::MenuItem F11{F10, u"F11"_s, u"Formの使用法11"_s};
    rt::MenuItem F12{F10, u"F12"_s, u"Formの使用法12"_s};
    rt::Menu F20{*this, u"F20"_s, u"Formの使用法2"_s, false};
    rt::MenuItem f21{F20, u"f21"_s, u"Formの使用法21"_s};
    rt::MenuItem f22{F20, u"f22"_s, u"Formの使用法22"_s};

    SecondForm Form2{*this};

protected:
    void InitDemoTargets() override;
};

} // namespace lessons
