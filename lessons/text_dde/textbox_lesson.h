#pragma once
// The lesson on the methods of the TextBox. Its Drag can disable the boxes, its OLEDrag moves text
// between them, and its Refresh writes a text piece by piece. Each link method opens the links it
// needs when it is selected, and takes its cell from the panel at every click.
#include "lessons/text_dde/text_link_lesson.h"

namespace lessons {

class TextBoxLesson : public TextLinkLesson {
public:
    TextBoxLesson();

    rt::TextBox& box(int t) { return targetAs<rt::TextBox>(t); }

    void ResetDemo() override;
    void ShowLinkPanel() override;
    void selectLinkMethod() override;

    rt::TextBox Text10{*this, u"Text10"_s, -1, true};
    rt::TextBox Text20[2]{{*this, u"Text20"_s, 0, true}, {*this, u"Text20"_s, 1, true}};

protected:
    void InitDemoTargets() override;
    void Command103_Click() override;

private:
    fw::Method drag();
    fw::Method linkExecute();
    fw::Method linkPoke();
    fw::Method linkRequest();
    fw::Method linkSend();
    fw::Method oleDrag();
    fw::Method refresh();
    fw::Method showWhatsThis();

    void exchangeWithCell(int t, void (rt::Link::*method)());
    void writeWhileCounting(int t, int usage);

    fw::MethodOption linkSendOption_, refreshOption_; // their events come from other controls
    bool excelStarted_ = false;
};

} // namespace lessons
