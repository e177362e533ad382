#pragma once
// What all lessons share: the heading, the method and usage lists, the explanation panel, the
// work panel, the exit and reset buttons, the footer, and the flow from choosing a method to
// running it. A lesson hands over its layout values and its list of methods.
#include <deque>
#include <vector>

#include "framework/lesson_layout.h"
#include "framework/method.h"
#include "framework/work_panel.h"
#include "runtime/controls/buttons.h"
#include "runtime/controls/form.h"
#include "runtime/controls/frame.h"
#include "runtime/events/msgbox.h"
#include "runtime/language/numbers.h"

namespace fw {

class LessonWindow : public rt::Form {
public:
    explicit LessonWindow(LessonLayout layout);

    const std::vector<Method>& methods() const { return methods_; }
    rt::OptionButton& Option(int number) { return methodOptions_.at(number - 1); } // Option1 upwards
    rt::OptionButton& usageOption(int usage);                                      // 1 to 4

    // The selection lives in the option buttons alone.
    const Method* SelectedMethod() const; // null for none
    int SelectedUsage() const;            // 0 for none

    // The selected method and usage on one target.
    void runDemo(int target);

    // Puts back what the demonstrations change. Here: the work panel and the usage list.
    virtual void ResetDemo();
    void SetUsageCaptions(const QStringList& captions = {u"基本"_s});
    void ShowAboutText();
    void ShowMethodExplanation();
    void zeroCounters();
    // Keeps the notice in EventMessage and shows it in a message box.
    void showNotice(const QString& notice, rt::MsgIcon icon = rt::MsgIcon::None);

    rt::Label Label100{*this, u"Label100"_s};
    rt::Frame Frame1{*this, u"Frame1"_s};
    rt::Frame Frame2{*this, u"Frame2"_s};
    rt::OptionButton Option31{Frame2, u"Option31"_s};
    rt::OptionButton Option32{Frame2, u"Option32"_s};
    rt::OptionButton Option33{Frame2, u"Option33"_s};
    rt::OptionButton Option34{Frame2, u"Option34"_s};
    WorkPanel panel{*this};
    rt::TextBox Text200{*this, u"Text200"_s, -1, true, rt::vbBoth};
    rt::CommandButton Command100{*this, u"Command100"_s, -1, rt::vbButtonGraphical};
    rt::CommandButton Command101{*this, u"Command101"_s, -1, rt::vbButtonGraphical};
    rt::TextBox Text100{*this, u"Text100"_s};
    rt::TextBox Text110{*this, u"Text110"_s};

    // The lesson's variables. Counter is the Refresh count and also Move's left value.
    rt::Integer Counter, DelayCounter, AuxCounter;
    rt::Integer MoveTop, MoveWidth, MoveHeight, StepX, StepY, OffsetX, OffsetY;
    QString EventMessage;

protected:
    // The method list, in option order. A lesson's constructor calls it once.
    void setMethods(std::vector<Method> methods);
    // The names that the texts' {targets} stand for.
    void setTargetNames(const QStringList& names) { names_.targets = names; }

    // Start-up, once the window is laid out: InitDemoTargets, ResetDemo, the first method.
    virtual void Form1_Load();
    // What the lesson sets up once (captions, pictures, a help file). A run-time error in it
    // abandons these steps only: the lesson still opens.
    virtual void InitDemoTargets() {}
    // The reset button: back to the first method and usage.
    virtual void Command101_Click();
    // The Click handler of method option `number`.
    void selectMethod(int number);

    // Runs a step of the selected method, if there is one and it has that step.
    template <typename Step, typename... Arguments>
    void runStep(Step Method::*step, Arguments&&... arguments)
    {
        if (const Method* method = SelectedMethod(); method && method->*step)
            (method->*step)(std::forward<Arguments>(arguments)...);
    }

private:
    void layOutWindow();
    void layOutUsageList();
    void layOutFoot();
    void selectFirstMethod();

    LessonLayout layout_;
    TextNames names_;
    std::vector<Method> methods_;
    std::deque<rt::OptionButton> methodOptions_;
};

} // namespace fw
