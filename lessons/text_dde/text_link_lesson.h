#pragma once
// The window of the two lessons whose targets exchange texts with the worksheet: room for eleven
// methods, and an icon in Picture50 for LinkSend to send.
#include "framework/link_lesson.h"
#include "framework/parked_combos.h"

namespace lessons {

class TextLinkLesson : public fw::LinkLesson {
public:
    fw::ParkedCombos combos{*this};

protected:
    TextLinkLesson(const QString& controlName, float pictureHeight);
};

} // namespace lessons
