/*
 * Builds the horizontal and vertical scroll-bar lessons on one shared base. Each derived
 * constructor passes its name and about text down, registers its three bars, and then calls
 * listMethods with its own pile and Refresh text. The bars' values stand in for colours: the
 * Refresh demonstration raises one, and zeroValues clears all three.
 */
#include "lessons/graphic_scroll/scrollbar_lesson.h"

#include "framework/common_methods.h"
#include "framework/spreadsheet.h"
#include "lessons/graphic_scroll/scrollbar_texts.h"

namespace lessons {

HScrollBarLesson::HScrollBarLesson() : ScrollBarLesson(u"HScrollBar"_s, hScrollBarAboutText())
{
    // The bars are 50 high and 70 apart, which leaves a gap of 20 between them.
    const fw::TargetBoxes homes{{{370, 200, 250, 50}, {370, 270, 250, 50}, {370, 340, 250, 50}}};
    setTargets(HScroll10, HScroll20[0], HScroll20[1], {.homes = homes, .colours = std::nullopt});
    // Called from here and not from the base constructor, because the bars are members of this
    // class and do not exist until the base is built.
    listMethods(fw::piledUp({370, 200, 200, 100}, 30, 20), hScrollBarRefreshText());
}

VScrollBarLesson::VScrollBarLesson() : ScrollBarLesson(u"VScrollBar"_s, fw::aboutText())
{
    // The bars are 50 wide and 90 apart, which leaves a gap of 40 between them.
    const fw::TargetBoxes homes{{{390, 200, 50, 150}, {480, 200, 50, 150}, {570, 200, 50, 150}}};
    setTargets(VScroll10, VScroll20[0], VScroll20[1], {.homes = homes, .colours = std::nullopt});
    listMethods(fw::piledUp({420, 150, 100, 200}, 30, 30), vScrollBarRefreshText());
}

ScrollBarLesson::ScrollBarLesson(const QString& controlName, const fw::Lines& about)
    : TargetLesson({.controlName = controlName, .headingLeft = 220, .methodFrame = {50, 50, 130, 155}, .about = about})
{
}

void ScrollBarLesson::listMethods(const fw::TargetBoxes& stack, const fw::Lines& refreshText)
{
    // The bar gets its new value before the spreadsheet is started.
    const auto scrollAndStartSpreadsheet = [this](int t) {
        bar(t).setValue(5000);
        fw::StartSpreadsheet();
    };
    const fw::RefreshValues refresh{
        .counterTop = 150,
        .change = scrollAndStartSpreadsheet,
        .restore = [this] { zeroValues(); },
        .explanation = refreshText,
    };
    setMethods({
        fw::dragMethod(*this, {.enablesTargets = false}),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        fw::refreshMethod(*this, refresh),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this, {.stack = stack}),
    });
}

void ScrollBarLesson::ResetDemo()
{
    // Names LessonWindow's reset directly, then handles the homes, the counter boxes and the
    // values itself.
    LessonWindow::ResetDemo();
    putTargetsHome();
    panel.emptyCounterBoxes();
    zeroValues();
}

void ScrollBarLesson::zeroValues()
{
    for (int t = 0; t < 3; ++t)
        bar(t).setValue(0);
}

} // namespace lessons
