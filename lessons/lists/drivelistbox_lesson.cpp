/*
 * Places three drive lists side by side and offers the common methods on them, with explanations
 * reworded by namingLabelsOnly(). Refresh alone keeps its common wording.
 */
#include "lessons/lists/drivelistbox_lesson.h"

#include "framework/common_methods.h"
#include "lessons/lists/drivelistbox_texts.h"
#include "lessons/lists/drop_down_pile.h"

namespace lessons {

DriveListBoxLesson::DriveListBoxLesson() : TargetLesson({.controlName = u"DriveListBox"_s, .headingLeft = 210})
{
    // Read from the control, not chosen here, because both the home boxes and the ZOrder pile must
    // fit the real height. A height of 12 gives a pile step of 8; from 15 upwards the step is 10.
    const float height = Drive10.Height();
    setTargets(Drive10, Drive20[0], Drive20[1], {.homes = fw::sideBySide(height)});
    setMethods({
        fw::dragMethod(*this, {.explanation = namingLabelsOnly(fw::dragText())}),
        fw::moveMethod(*this, {.explanation = namingLabelsOnly(fw::moveText())}),
        fw::oleDragMethod(*this, {.explanation = namingLabelsOnly(fw::oleDragTextSpaced())}),
        fw::refreshMethod(*this, {.explanation = fw::refreshTextIndented()}),
        fw::setFocusMethod(*this, {.explanation = namingLabelsOnly(fw::setFocusText())}),
        fw::showWhatsThisMethod(*this, {.explanation = namingLabelsOnly(fw::showWhatsThisText())}),
        fw::zOrderMethod(*this, {dropDownPile(height), namingLabelsOnly(fw::zOrderTextDescribed())}),
    });
}

} // namespace lessons
