/*
 * Connects three targets to the lesson window, so that clicks on a target or its label end in
 * runDemo with the target's number. That number also picks the target's column, home and colours.
 * The constructor sets up only the about button and the tab order; setTargets has to run before
 * anything calls target(), because the pointers start out null.
 */
#include "framework/target_lesson.h"

#include "framework/colours.h"

namespace fw {
namespace {

// Columns start at 370, 460 and 550, so targets 80 wide stand 10 apart.
float columnLeft(int t) { return 370 + 90 * float(t); }

} // namespace

TargetBoxes sideBySide(float height)
{
    return {{{columnLeft(0), 250, 80, height}, {columnLeft(1), 250, 80, height}, {columnLeft(2), 250, 80, height}}};
}

TargetBoxes piledUp(Box first, float stepRight, float stepDown)
{
    TargetBoxes boxes{};
    // With the default arguments the lefts are 370, 390 and 410 and the tops 200, 220 and 240.
    for (int t = 0; t < 3; ++t)
        boxes[t] = {first.left + stepRight * float(t), first.top + stepDown * float(t), first.width, first.height};
    return boxes;
}

TargetLesson::TargetLesson(LessonLayout layout) : LessonWindow(std::move(layout))
{
    place(Command103, {370, 440, 120, 30});
    Command103.setCaption(u"説明"_s);
    Command103.setBackColor(0x80FFFF);
    Command103.Click = [this] { ShowAboutText(); };

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(Option34.widget(), Check51.widget());
    setTabOrder(Check51.widget(), Check52.widget());
    setTabOrder(Check52.widget(), Check53.widget());
    setTabOrder(Command101.widget(), Command103.widget());
}

void TargetLesson::setTargets(rt::Control& target10, rt::Control& target20_0, rt::Control& target20_1,
                              TargetLayout layout)
{
    // Stored first, because target(t) below reads this array. The lesson does not own the
    // controls, so they must outlive its use of them.
    targets_ = {&target10, &target20_0, &target20_1};
    targetLayout_ = layout;
    setTargetNames({target10.fullName(), target20_0.fullName(), target20_1.fullName()});

    const std::array switches{&Check51, &Check52, &Check53};
    const std::array labels{&Label40, &Label50, &Label51};
    constexpr rt::Color labelColours[] = {0x80FF80, 0xC0C0FF, 0xFFFFC0};
    for (int t = 0; t < 3; ++t) {
        rt::CheckBox* gate = switches[t];
        place(*gate, {columnLeft(t), 50, 100, 15});
        gate->setCaption(target(t).fullName());
        gate->setBackColor(kWindowColour);
        gate->setForeColor(0x0000FF);
        gate->setValue(rt::vbChecked);

        place(*labels[t], {columnLeft(t), 65, 75, 25});
        labels[t]->setCaption(target(t).fullName());
        labels[t]->setBackColor(labelColours[t]);
        // The switch is read at the click, not when the handler is made, so unticking it takes
        // effect at once.
        labels[t]->Click = [this, gate, t] {
            if (gate->Value() == rt::vbChecked)
                runDemo(t);
        };

        target(t).Click = [this, t] { runDemo(t); };
        target(t).OLEStartDrag = [this, t](rt::DataObject&, std::int32_t&) { runStep(&Method::oleStartDrag, t); };
    }
    // Has to follow the loop, which gives Label40 its handler.
    Click = Label40.Click;
}

void TargetLesson::ResetDemo()
{
    // The base reset comes first, so the homes and colours of this layout have the last word.
    LessonWindow::ResetDemo();
    putTargetsHome();
    enableTargets();
    restoreColours();
}

// `at` throws for a number outside 0 to 2. putTargetsHome goes through this virtual method, so an
// override counts there too.
void TargetLesson::putHome(int t) { place(target(t), targetLayout_.homes.at(t)); }

void TargetLesson::putTargetsHome()
{
    for (int t = 0; t < 3; ++t)
        putHome(t);
}

void TargetLesson::placeTargets(const TargetBoxes& boxes)
{
    for (int t = 0; t < 3; ++t)
        place(target(t), boxes[t]);
}

void TargetLesson::enableTargets(bool on)
{
    for (rt::Control* control : targets_)
        control->setEnabled(on);
}

void TargetLesson::captionTargets()
{
    for (rt::Control* control : targets_)
        if (auto* captioned = dynamic_cast<rt::CaptionedControl*>(control))
            captioned->setCaption(control->fullName());
}

void TargetLesson::restoreColours()
{
    // Without colours in the layout the targets keep the ones they have.
    if (targetLayout_.colours)
        for (int t = 0; t < 3; ++t)
            setColour(t, targetLayout_.colours->resting[t]);
}

void TargetLesson::setRefreshColour(int t)
{
    if (targetLayout_.colours)
        setColour(t, targetLayout_.colours->refreshed.at(t));
}

} // namespace fw
