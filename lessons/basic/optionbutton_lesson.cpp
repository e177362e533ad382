/*
 * Registers three option buttons as targets at the default places, then the common methods. Move,
 * OLEDrag and Refresh get variant texts; SetFocus keeps its default options, as these targets can
 * take the focus.
 */
#include "lessons/basic/optionbutton_lesson.h"

#include "framework/common_methods.h"

namespace lessons {

OptionButtonLesson::OptionButtonLesson() : TargetLesson({.controlName = u"OptionButton"_s, .headingLeft = 210})
{
    setTargets(Option10, Option20[0], Option20[1]);
    setMethods({
        fw::dragMethod(*this),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()}),
        fw::refreshMethod(*this, {.explanation = fw::refreshTextIndented()}),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this),
    });
}

} // namespace lessons
