#pragma once
// The lesson on the methods of the Line: Refresh and ZOrder on three thick lines that cross
// at one point. Only the target labels start a demonstration: the lesson handles no event
// of its lines or of the window's background.
#include "line.h"
#include "windowless_lesson.h"

namespace lessons {

class LineLesson : public WindowlessLesson {
    Q_OBJECT
public:
    LineLesson();

    void LayOut() override;
    void Form1_Click() override {}
    void Form1_MouseDown(int, int, float, float) override {}
    void Form1_DragDrop(rt::Control&, float, float) override {}

    rt::Line Line10;
    std::array<rt::Line, 2> Line20;

protected:
    // Home is the start geometry of the end points; the colour is the BorderColor.
    void PutHome(int t) override;
    void SetTargetColour(int t, rt::Color colour) override;

private:
    rt::Line& line(int t);
};

} // namespace lessons
