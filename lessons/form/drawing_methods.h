#pragma once
// The Form lesson's methods that draw on the window, or measure it.
#include "lessons/form/form_lesson.h"

namespace lessons::form {

fw::Method circleMethod(FormLesson& lesson);
fw::Method clsMethod(FormLesson& lesson);
fw::Method lineMethod(FormLesson& lesson);
fw::Method paintPictureMethod(FormLesson& lesson);
fw::Method pointMethod(FormLesson& lesson);
fw::Method pSetMethod(FormLesson& lesson);
fw::Method scaleMethod(FormLesson& lesson);
fw::Method scaleXMethod(FormLesson& lesson);
fw::Method scaleYMethod(FormLesson& lesson);
fw::Method textHeightMethod(FormLesson& lesson);
fw::Method textWidthMethod(FormLesson& lesson);

} // namespace lessons::form
