#include "lessons/form/second_form.h"

#include "framework/box.h"

namespace lessons {

SecondForm::SecondForm(rt::Form& Form1) : Form(u"Form2"_s)
{
    setCaption(u"Form2"_s);
    // The program lives as long as the lesson window does, shown or hidden.
    setAttribute(Qt::WA_QuitOnClose, false);

    Load = [this] { Form2_Load(); };
    Command1.Click = [&Form1] { Form1.Show(); };
    Command2.Click = [this] { SetFocus(); };
    Command3.Click = [this] { ZOrder(0); };
    Command4.Click = [this] { ZOrder(1); };
}

// The window has one size on every screen, so its scale spans the buttons and a margin.
void SecondForm::Form2_Load()
{
    Move(6800, 3000, 5180, 3500);
    Scale(0, 0, 6140, 2240);

    const auto layOut = [](rt::CommandButton& button, float top, const QString& caption) {
        fw::place(button, {120, top, 5900, 380});
        button.setCaption(caption);
    };
    layOut(Command1, 120, u"Form1.Showのメソッド実行"_s);
    layOut(Command2, 600, u"Form2.SetFocusメソッド実行"_s);
    layOut(Command3, 1100, u"Form2.ZOrder (Form2.ZOrder=0)メソッド実行"_s);
    layOut(Command4, 1600, u"Form2.ZOrder (Form2.ZOrder=1)メソッド実行"_s);
}

} // namespace lessons
