/*
 * Sets up three check boxes as targets and the methods that act on them, some with variant texts.
 * The constructor registers the targets, then the methods; moveOption_ is bound within the Move
 * entry, so it can be used only after setMethods().
 */
#include "lessons/basic/checkbox_lesson.h"

#include "framework/common_methods.h"
#include "lessons/basic/checkbox_texts.h"
#include "runtime/services/help.h"

namespace lessons {

CheckBoxLesson::CheckBoxLesson()
    : TargetLesson({.controlName = u"CheckBox"_s, .headingLeft = 210, .usageFrame = {200, 50, 130, 120}})
{
    setTargets(Check10, Check20[0], Check20[1], {.homes = fw::sideBySide(70)});
    Check10.setOLEDropMode(rt::vbOLEDropManual); // no drop event is handled: a drop does nothing
    Click = nullptr;
    MouseDown = nullptr;

    // Usage 4 on target 1 also sends target 2 home, so that both elements of Check20 go back
    // together.
    const auto resetWholeArray = [this](int t, int usage) {
        if (t == 1 && usage == 4)
            putHome(2);
    };
    setMethods({
        fw::dragMethod(*this),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()})
            .thenOnRun(resetWholeArray)
            .boundTo(moveOption_),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()}),
        fw::refreshMethod(*this, {.explanation = checkBoxRefreshText()}),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this).thenOnSelect([this] { Check10.ShowWhatsThis(); }),
        fw::zOrderMethod(*this),
    });
    moveOption_->setBackColor(0xC0C0C0); // the one method that stands out in the list
}

void CheckBoxLesson::InitDemoTargets() { rt::setHelpFile(u"C:\\WINDOWS\\HELP\\Windows.hlp"_s); }

void CheckBoxLesson::ResetDemo()
{
    // The base class resets first; the boxes, captions, drag modes and counters are then set on
    // top of its result.
    TargetLesson::ResetDemo();
    panel.emptyCounterBoxes();
    captionTargets();
    for (int t = 0; t < 3; ++t)
        target(t).setDragMode(0);
    zeroCounters();
}

} // namespace lessons
