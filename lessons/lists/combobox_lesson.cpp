/*
 * Sets up the ComboBox lesson on top of the filled-list base, adapting some of the shared method
 * records to combo boxes. The constructor registers the targets and the methods. InitDemoTargets
 * fills the lists and picks a text for each box, and it runs again whenever AddItem is chosen.
 */
#include "lessons/lists/combobox_lesson.h"

#include "framework/common_methods.h"
#include "lessons/lists/combobox_texts.h"
#include "lessons/lists/drop_down_pile.h"

namespace lessons {
namespace {

constexpr fw::CaptionPlace kBeside{-100, 3, 100};
// Used both to pick Combo10's text and as the position offered for AddItem, so the name and the
// position in the panel belong together.
constexpr int kOfferedPosition = 5;

} // namespace

ComboBoxLesson::ComboBoxLesson()
    : FilledListLesson({.controlName = u"ComboBox"_s,
                        .headingLeft = 210,
                        .methodFrame = {40, 50, 130, 240},
                        .about = comboBoxAboutText()})
{
    // The height is read from the control and reused for the homes and for the ZOrder pile, so
    // both fit the box as it really is.
    const float height = Combo10.Height();
    setTargets(Combo10, Combo20[0], Combo20[1],
               {fw::sideBySide(height), fw::TargetColours{.resting = {0x00FF00, 0x8080FF, 0xFFFF80}}});
    for (int t = 0; t < 3; ++t)
        target(t).setForeColor(0x0000FF);

    // Framework explanations pass through retitled; the combo box's own texts are used as they
    // are.
    setMethods({
        growingAddItemMethod(),
        clearMethod(comboBoxClearText()),
        fw::dragMethod(*this, {.explanation = retitled(fw::dragText())}),
        fw::moveMethod(*this, {.explanation = retitled(fw::moveTextNamingControls())}),
        oleDragMethod(),
        fw::refreshMethod(*this, {.explanation = comboBoxRefreshText()}),
        removeItemMethod({1, {470, 110, 80, 20}, QString(), u"index ="_s, kBeside},
                         {2, {470, 140, 80, 20}, {}, u"ListCountの数 ="_s, kBeside}, comboBoxRemoveItemText()),
        fw::setFocusMethod(*this, {.explanation = retitled(fw::setFocusText())}),
        fw::showWhatsThisMethod(*this, {.explanation = retitled(fw::showWhatsThisText())}),
        fw::zOrderMethod(*this, {dropDownPile(height), retitled(fw::zOrderTextDescribed())}),
    });
}

void ComboBoxLesson::InitDemoTargets()
{
    for (int t = 0; t < 3; ++t)
        addSampleItems(t);
    // The texts are read from the lists, so the items must be added first. Combo10 needs an item
    // at index 5, and the other two need items at 3 and 4.
    Combo10.setText(Combo10.List(kOfferedPosition));
    Combo20[0].setText(Combo20[0].List(3));
    Combo20[1].setText(Combo20[1].List(4));
}

// The panel offers one of Combo10's items, to be added again at its own position.
fw::Method ComboBoxLesson::growingAddItemMethod()
{
    fw::Method method =
        addItemMethod({1, {470, 110, 80, 20}, {}, u"AddItemする名前 ="_s, kBeside},
                      {2, {470, 140, 80, 20}, rt::Text(kOfferedPosition), u"AddItemする位置 ="_s, kBeside},
                      {3, {470, 170, 80, 20}, {}, u"ListCountの数 ="_s, kBeside}, comboBoxAddItemText());
    // The capture copies the base's select before it is overwritten; calling method.select inside
    // would not reach the original. Text1 is filled after showPanel, so the panel's own set-up
    // cannot replace the name, which InitDemoTargets has just put into Combo10.
    method.select = [this, showPanel = method.select] {
        InitDemoTargets();
        showPanel();
        panel.Text1.setText(Combo10.Text());
    };
    return method;
}

fw::Method ComboBoxLesson::oleDragMethod()
{
    fw::Method method = fw::oleDragMethod(*this, {.explanation = retitled(fw::oleDragText())});
    // Replaces the framework's report to control the separator: a full-width space for the first
    // box and an ordinary one for the other two.
    method.oleStartDrag = [this](int t) {
        fw::reportOLEStartDrag(*this, target(t).fullName(), t == 0 ? u"\u3000"_s : u" "_s);
    };
    return method;
}

} // namespace lessons
