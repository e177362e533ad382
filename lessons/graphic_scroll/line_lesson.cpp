#include "line_lesson.h"

namespace lessons {
namespace {

struct EndPoints {
    float x1, y1, x2, y2;
};

// The three lines share their midpoint (485, 250).
constexpr EndPoints kStart[] = {{370, 200, 600, 300}, {370, 250, 600, 250}, {370, 300, 600, 200}};

fw::LessonParams lessonParams()
{
    fw::LessonParams p;
    p.controlName = QStringLiteral("Line");
    p.headingLeft = 240;
    p.methods = {QStringLiteral("Refresh"), QStringLiteral("ZOrder")};
    p.methodFrameHeight = 75;
    p.usageFrameHeightAtLoad = 75;
    p.usageFrameHeight = 75;
    p.usageFrameWidth = 125;
    p.usageOptions = 2;
    p.counterPanelTop = 150;
    p.zOrderStack.reset();   // the lines cross already
    p.targets = {{
        {QStringLiteral("Line10"), {}, 0x00FF00, 0x008000, {}},
        {QStringLiteral("Line20(0)"), {}, 0x0000FF, 0x008000, {}},
        {QStringLiteral("Line20(1)"), {}, 0xFFFF00, 0x008000, {}},
    }};
    return p;
}

} // namespace

LineLesson::LineLesson()
    : WindowlessLesson(lessonParams()),
      Line10(*this, QStringLiteral("Line10")),
      Line20{rt::Line(*this, QStringLiteral("Line20"), 0), rt::Line(*this, QStringLiteral("Line20"), 1)}
{
    // Design values; the end points are set at load.
    for (int t = 0; t < 3; ++t) {
        line(t).setBorderWidth(10);
        line(t).setBorderColor(params().targets[std::size_t(t)].colour);
    }
    setTargets(Line10, Line20[0], Line20[1]);
    // Its texts name its own targets; only the Refresh steps stand deeper.
    IndentRefreshSteps();
}

rt::Line& LineLesson::line(int t) { return t == 0 ? Line10 : Line20[std::size_t(t) - 1]; }

void LineLesson::LayOut()
{
    WindowlessLesson::LayOut();
    for (int t = 0; t < 3; ++t)
        PutHome(t);
}

void LineLesson::PutHome(int t)
{
    const EndPoints& p = kStart[t];
    rt::Line& l = line(t);
    l.setX1(p.x1);
    l.setY1(p.y1);
    l.setX2(p.x2);
    l.setY2(p.y2);
}

void LineLesson::SetTargetColour(int t, rt::Color colour) { line(t).setBorderColor(colour); }

} // namespace lessons
