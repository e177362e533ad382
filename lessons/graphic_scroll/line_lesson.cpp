/*
 * Sets up the Line lesson: three lines registered as targets, with Refresh and ZOrder as its
 * methods. Colours go through the framework, while places come from putHome, since a line is
 * placed by its end points and not by a box.
 */
#include "lessons/graphic_scroll/line_lesson.h"

#include "framework/common_methods.h"
#include "lessons/graphic_scroll/windowless_texts.h"

namespace lessons {

LineLesson::LineLesson()
    : TargetLesson({
          .controlName = u"Line"_s,
          .headingLeft = 240,
          .methodFrame = {50, 50, 130, 75},
          .usageFrame = {200, 50, 125, 75},
          .usageOptions = 2,
          .about = windowlessAboutText(),
      })
{
    const fw::TargetColours colours{{0x00FF00, 0x0000FF, 0xFFFF00}, {0x008000, 0x008000, 0x008000}};
    setTargets(Line10, Line20[0], Line20[1], {.colours = colours});
    for (int t = 0; t < 3; ++t)
        line(t).setBorderWidth(10);
    // Without a Click handler, a click on the window itself starts nothing.
    Click = nullptr;

    // ZOrder gets no pile of boxes, because the lines already cross at home.
    setMethods({
        fw::refreshMethod(*this, {.counterTop = 150, .explanation = lineRefreshText()}),
        fw::zOrderMethod(*this, {.stack = std::nullopt}),
    });
}

// The three lines share their midpoint (485, 250).
void LineLesson::putHome(int t)
{
    // Each step of t turns the line: y runs from 200 to 300 for t = 0, stays at 250 for t = 1, and
    // runs from 300 to 200 for t = 2.
    line(t).setX1(370);
    line(t).setY1(200 + 50 * float(t));
    line(t).setX2(600);
    line(t).setY2(300 - 50 * float(t));
}

} // namespace lessons
