#pragma once
// The lessons on the methods of the horizontal and the vertical scroll bar: one lesson on
// three bars, six methods (a bar has no OLEDrag), built twice with the orientation's names,
// places and texts.
//
// A bar raises no Click: a click on one only scrolls it, so the demonstrations start from the
// target labels and, for the first bar, from the window. The bars' Value takes
// the place of the target colours: start-up, the reset and the counter panel set all three to
// 0, and the Refresh demonstration sets its bar to 5000 before it starts the spreadsheet.
#include "framework/target_lesson.h"
#include "runtime/controls/scrollbar.h"

namespace lessons {

class ScrollBarLesson : public fw::TargetLesson {
public:
    rt::ScrollBar& bar(int t) const { return static_cast<rt::ScrollBar&>(target(t)); }

    void ResetDemo() override;

protected:
    ScrollBarLesson(const QString& controlName, const fw::Lines& about);
    // The six methods, with the orientation's pile for ZOrder and its Refresh explanation.
    void listMethods(const fw::TargetBoxes& stack, const fw::Lines& refreshText);

private:
    void zeroValues();
};

// Three horizontal bars one under the other.
class HScrollBarLesson : public ScrollBarLesson {
public:
    HScrollBarLesson();

    rt::HScrollBar HScroll10{*this, u"HScroll10"_s};
    rt::HScrollBar HScroll20[2]{{*this, u"HScroll20"_s, 0}, {*this, u"HScroll20"_s, 1}};
};

// Three vertical bars side by side.
class VScrollBarLesson : public ScrollBarLesson {
public:
    VScrollBarLesson();

    rt::VScrollBar VScroll10{*this, u"VScroll10"_s};
    rt::VScrollBar VScroll20[2]{{*this, u"VScroll20"_s, 0}, {*this, u"VScroll20"_s, 1}};
};

} // namespace lessons
