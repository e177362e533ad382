#include "shape_lesson.h"

#include "text_variants.h"

namespace lessons {
namespace {

fw::Geometry home(int target) { return {250, 370.0f + 90.0f * float(target), 80, 70}; }

fw::LessonParams lessonParams()
{
    fw::LessonParams p;
    p.controlName = QStringLiteral("Shape");
    p.headingLeft = 240;
    p.methods = {QStringLiteral("Move"), QStringLiteral("Refresh"), QStringLiteral("ZOrder")};
    p.methodFrameHeight = 100;
    p.targets = {{
        {QStringLiteral("Shape10"), {}, 0x80FF80, 0x008000, home(0)},
        {QStringLiteral("Shape20(0)"), {}, 0x8080FF, 0x0000C0, home(1)},
        {QStringLiteral("Shape20(1)"), {}, 0xFFFF80, 0x808000, home(2)},
    }};
    return p;
}

// Move's line 6 offers the shapes themselves, and the Refresh text from line 9 on stands one
// blank deeper as well.
void setTexts(fw::TextBook& book)
{
    fw::nameControlsInMoveStep3(book);
    fw::deepenRefreshLines(book, 9, 15);
}

} // namespace

ShapeLesson::ShapeLesson()
    : WindowlessLesson(lessonParams()),
      Shape10(*this, QStringLiteral("Shape10")),
      Shape20{rt::Shape(*this, QStringLiteral("Shape20"), 0), rt::Shape(*this, QStringLiteral("Shape20"), 1)}
{
    // Design values: opaque squares in the lesson's colours, borders at their defaults.
    rt::Shape* shapes[] = {&Shape10, &Shape20[0], &Shape20[1]};
    for (int t = 0; t < 3; ++t) {
        shapes[t]->setShape(rt::vbShapeSquare);
        shapes[t]->setBackStyle(rt::vbOpaque);
        shapes[t]->setBackColor(params().targets[std::size_t(t)].colour);
    }
    setTargets(Shape10, Shape20[0], Shape20[1]);
    IndentRefreshSteps();
    setTexts(texts());
}

void ShapeLesson::LayOut()
{
    WindowlessLesson::LayOut();
    // The labels of the array elements are narrower than the single target's.
    Label50.setWidth(70);
    Label51.setWidth(70);
}

} // namespace lessons
