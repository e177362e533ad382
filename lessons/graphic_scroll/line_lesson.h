#pragma once
// The lesson on the methods of the Line: Refresh and ZOrder on three thick lines that cross
// at one point. Only the target labels start a demonstration.
#include "framework/target_lesson.h"
#include "runtime/controls/line.h"

namespace lessons {

class LineLesson : public fw::TargetLesson {
public:
    LineLesson();

    // Home is a pair of end points.
    void putHome(int t) override;

    rt::Line Line10{*this, u"Line10"_s};
    rt::Line Line20[2]{{*this, u"Line20"_s, 0}, {*this, u"Line20"_s, 1}};

protected:
    void setColour(int t, rt::Color colour) override { line(t).setBorderColor(colour); }

private:
    rt::Line& line(int t) { return targetAs<rt::Line>(t); }
};

} // namespace lessons
