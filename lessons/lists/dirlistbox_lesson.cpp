/*
 * Sets up three directory lists as targets and offers seven common methods on them. Selecting
 * OLEDrag also switches the lists to manual dropping, and preparing the targets rereads their
 * contents.
 */
#include "lessons/lists/dirlistbox_lesson.h"

#include "framework/common_methods.h"

namespace lessons {

DirListBoxLesson::DirListBoxLesson() : TargetLesson({.controlName = u"DirListBox"_s, .headingLeft = 210})
{
    // The step of 70 exceeds the height of 60, so the lists stand at 200, 270 and 340 without
    // overlapping.
    setTargets(Dir10, Dir20[0], Dir20[1], {.homes = fw::piledUp({370, 200, 250, 60}, 0, 70)});
    Text200.setOLEDragMode(rt::vbOLEDragAutomatic);
    Text200.setOLEDropMode(rt::vbOLEDropAutomatic);

    // Runs when OLEDrag is selected, not at construction; the lambda reaches the lists through
    // target(t), so setTargets() must come first.
    const auto acceptDrops = [this] {
        for (int t = 0; t < 3; ++t)
            target(t).setOLEDropMode(rt::vbOLEDropManual); // no drop event is handled: a drop does nothing
    };
    setMethods({
        fw::dragMethod(*this),
        fw::moveMethod(*this, {.resetTo = fw::sideBySide(70)}),
        fw::oleDragMethod(*this).thenOnSelect(acceptDrops),
        fw::refreshMethod(*this, {.counterTop = 150, .explanation = fw::refreshTextIndented()}),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this, {.explanation = fw::zOrderTextDescribed()}),
    });
}

void DirListBoxLesson::InitDemoTargets() { rt::refreshEach({Dir10, Dir20[0], Dir20[1]}); }

} // namespace lessons
