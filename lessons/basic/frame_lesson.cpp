/*
 * Registers three frames as targets, placed side by side, then the common methods with variant
 * texts for Move, OLEDrag and Refresh. SetFocus stays in the list but is told that its targets
 * take no focus.
 */
#include "lessons/basic/frame_lesson.h"

#include "framework/common_methods.h"

namespace lessons {

FrameLesson::FrameLesson() : TargetLesson({.controlName = u"Frame"_s, .headingLeft = 240})
{
    setTargets(Frame10, Frame20[0], Frame20[1], {.homes = fw::sideBySide(70)});
    setMethods({
        fw::dragMethod(*this),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()}),
        fw::refreshMethod(*this, {.explanation = fw::refreshTextIndented()}),
        fw::setFocusMethod(*this, {.targetsTakeFocus = false}),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this),
    });
}

} // namespace lessons
