#pragma once
// The Form lesson's methods that act on the window as a whole, on its menu or on the second window.
#include "lessons/form/form_lesson.h"

namespace lessons::form {

fw::Method hideMethod(FormLesson& lesson);
fw::Method moveMethod(FormLesson& lesson);
fw::Method oleDragMethod(FormLesson& lesson);
fw::Method popupMenuMethod(FormLesson& lesson);
fw::Method printFormMethod(FormLesson& lesson);
fw::Method refreshMethod(FormLesson& lesson);
fw::Method setFocusMethod(FormLesson& lesson);
fw::Method showMethod(FormLesson& lesson);
fw::Method whatsThisModeMethod(FormLesson& lesson);
fw::Method zOrderMethod(FormLesson& lesson);

} // namespace lessons::form
