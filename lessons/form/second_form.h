#pragma once
// The Form lesson's second window: four buttons that run Show, SetFocus and ZOrder from the other side.
#include "runtime/controls/buttons.h"
#include "runtime/controls/form.h"

namespace lessons {

class SecondForm : public rt::Form {
public:
    explicit SecondForm(rt::Form& Form1);

    rt::CommandButton Command1{*this, u"Command1"_s};
    rt::CommandButton Command2{*this, u"Command2"_s};
    rt::CommandButton Command3{*this, u"Command3"_s};
    rt::CommandButton Command4{*this, u"Command4"_s};

private:
    void Form2_Load();
};

} // namespace lessons
