#pragma once
// The lesson on the methods of the Shape: Move, Refresh and ZOrder on three squares. The
// shapes raise no events, so a click on one is a click on the window.
#include "shape.h"
#include "windowless_lesson.h"

namespace lessons {

class ShapeLesson : public WindowlessLesson {
    Q_OBJECT
public:
    ShapeLesson();

    void LayOut() override;
    // The lesson has no handler for the third usage: a click only selects it.
    void Option33_Click() override {}

    rt::Shape Shape10;
    std::array<rt::Shape, 2> Shape20;
};

} // namespace lessons
