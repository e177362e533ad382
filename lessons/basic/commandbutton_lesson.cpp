/*
 * Registers three buttons as targets with the default settings, then the common methods, of which
 * Refresh alone gets an extra step. The captions are set separately, in InitDemoTargets().
 */
#include "lessons/basic/commandbutton_lesson.h"

#include "framework/common_methods.h"

namespace lessons {

CommandButtonLesson::CommandButtonLesson() : TargetLesson({.controlName = u"CommandButton"_s})
{
    setTargets(Command10, Command20[0], Command20[1]);
    setMethods({
        fw::dragMethod(*this),
        fw::moveMethod(*this),
        fw::oleDragMethod(*this),
        fw::refreshMethod(*this).thenOnUsage([this](int usage) {
            // Choosing usage 3 restores the colours; the other usages leave them as they are.
            if (usage == 3)
                restoreColours();
        }),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this),
    });
}

void CommandButtonLesson::InitDemoTargets()
{
    Command10.setCaption(u"Command10"_s);
    Command20[0].setCaption(u"Command20    (0)"_s);
    Command20[1].setCaption(u"Command20    (1)"_s);
}

} // namespace lessons
