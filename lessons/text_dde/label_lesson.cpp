/*
 * Sets up the Label lesson almost wholly from shared methods, varied by options and texts. The
 * constructor names the three targets before it builds the list, and the two overrides add one
 * step each to the base class's work.
 */
#include "lessons/text_dde/label_lesson.h"

#include "framework/common_methods.h"
#include "framework/link_texts.h"

namespace lessons {

LabelLesson::LabelLesson() : TextLinkLesson(u"Label"_s, 35)
{
    setTargets(Label10, Label20[0], Label20[1], {.homes = fw::sideBySide(70)});
    // Colours are in Visual Basic's order, with red in the lowest byte: 0x0000FF is red and
    // 0xFF0000 is blue.
    Label10.setForeColor(0x008000);
    Label20[0].setForeColor(0x0000FF);
    Label20[1].setForeColor(0xFF0000);

    // Runs on selecting OLEDrag with usage 1 and again at each choice of usage, so the drop modes
    // already fit before a usage is picked.
    const auto setDropModes = [this](int usage) { fw::setDropModesForUsage(*this, usage, false); };
    const QString labels = u"Label名Label10,Label名Label20(0),Label名Label20(1)"_s;
    setMethods({
        fw::dragMethod(*this, {.enablesTargets = false}),
        fw::linkExecuteMethod(*this, fw::linkExecuteText(labels)),
        fw::linkPokeMethod(*this, fw::linkPokeText(labels)),
        fw::linkRequestMethod(*this, fw::linkRequestText(labels)),
        fw::linkSendMethod(*this, fw::linkSendText(), Picture50),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()})
            .thenOnSelect([setDropModes] { setDropModes(1); })
            .thenOnUsage(setDropModes),
        fw::refreshMethod(*this, {.explanation = fw::refreshTextIndented()}),
        fw::setFocusMethod(*this, {.targetsTakeFocus = false}),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this, {.explanation = fw::zOrderTextDescribed()}),
    });
}

void LabelLesson::ResetDemo()
{
    TargetLesson::ResetDemo();
    captionTargets();
}

void LabelLesson::selectLinkMethod()
{
    SetUsageCaptions();
    LinkLesson::selectLinkMethod();
}

} // namespace lessons
