/*
 * Sets up the Shape lesson: three shapes registered as targets, made into squares, and given Move,
 * Refresh and ZOrder as their methods. No event handlers are attached to the shapes here.
 */
#include "lessons/graphic_scroll/shape_lesson.h"

#include "framework/common_methods.h"
#include "lessons/graphic_scroll/windowless_texts.h"

namespace lessons {

ShapeLesson::ShapeLesson()
    : TargetLesson({
          .controlName = u"Shape"_s,
          .headingLeft = 240,
          .methodFrame = {50, 50, 130, 100},
          .about = windowlessAboutText(),
      })
{
    setTargets(Shape10, Shape20[0], Shape20[1], {.homes = fw::sideBySide(70)});
    for (rt::Shape* shape : {&Shape10, &Shape20[0], &Shape20[1]}) {
        shape->setShape(rt::vbShapeSquare);
        // A shape's back colour shows only when its back style is opaque.
        shape->setBackStyle(rt::vbOpaque);
    }
    Label50.setWidth(70);
    Label51.setWidth(70);

    // Options left out of the braces keep the framework's defaults, so ZOrder uses the default
    // pile here.
    setMethods({
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        fw::refreshMethod(*this, {.explanation = fw::refreshTextIndented()}),
        fw::zOrderMethod(*this),
    });
}

} // namespace lessons
