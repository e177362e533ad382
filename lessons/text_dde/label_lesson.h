#pragma once
// The lesson on the methods of the Label. Over a link, a label's contents are its caption.
#include "lessons/text_dde/text_link_lesson.h"

namespace lessons {

class LabelLesson : public TextLinkLesson {
public:
    LabelLesson();

    void ResetDemo() override;
    void selectLinkMethod() override;

    rt::Label Label10{*this, u"Label10"_s};
    rt::Label Label20[2]{{*this, u"Label20"_s, 0}, {*this, u"Label20"_s, 1}};
};

} // namespace lessons
