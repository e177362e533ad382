#pragma once
// The lessons on the methods of the horizontal and the vertical scroll bar: one lesson on
// three bars, six methods (a bar has no OLEDrag), built twice with the orientation's names,
// places and texts.
//
// The lesson binds no event of its bars: a click on one only scrolls it, so the demonstrations
// start from the target labels and, for the first bar, from the window. The bars' Value takes
// the place of the target colours: start-up, the reset and the counter panel set all three to
// 0, and the Refresh demonstration sets its bar to 5000 before it starts the spreadsheet.
#include <array>

#include "lesson_window.h"
#include "scrollbar.h"

namespace lessons {

class ScrollBarLesson : public fw::LessonWindow {
    Q_OBJECT
public:
    rt::ScrollBar& bar(int t) const { return static_cast<rt::ScrollBar&>(target(t)); }

    void LayOut() override;
    void ResetDemo() override;
    void ShowCounterPanel() override;

protected:
    explicit ScrollBarLesson(fw::LessonParams params);
    // The lesson's three bars, once they exist.
    void setBars(rt::ScrollBar& bar10, rt::ScrollBar& bar20_0, rt::ScrollBar& bar20_1);

    void DemoRefresh(int t, int usage) override;

private:
    void ZeroValues();
};

// Three horizontal bars one under the other.
class HScrollBarLesson : public ScrollBarLesson {
    Q_OBJECT
public:
    HScrollBarLesson();

    rt::HScrollBar HScroll10;
    std::array<rt::HScrollBar, 2> HScroll20;
};

// Three vertical bars side by side.
class VScrollBarLesson : public ScrollBarLesson {
    Q_OBJECT
public:
    VScrollBarLesson();

    rt::VScrollBar VScroll10;
    std::array<rt::VScrollBar, 2> VScroll20;
};

} // namespace lessons
