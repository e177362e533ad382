/*
 * Lays out a lesson's window and turns its events into steps of the selected Method. The
 * constructor places the fixed controls and binds the handlers; setMethods then adds one option
 * button per method, and loading the window selects the first. Choosing an option resets the
 * demonstration and shows that method's captions and explanation, after which mouse, drop, usage
 * and target events reach the method through runStep. The selection is read from the buttons each
 * time, so methods_ and methodOptions_ must stay in the same order.
 */
#include "framework/lesson_window.h"

#include "framework/colours.h"
#include "framework/lesson_geometry.h"
#include "runtime/events/application.h"
#include "runtime/events/dispatch.h"
#include "runtime/graphics/screen.h"

namespace fw {
namespace {

// Places are in twips inside the frame, 300 apart from 400 down. Option 3 of a column that starts
// at 1 gets top 400 + 300 * 2 = 1000.
Box optionPlace(const OptionColumn& column, int number)
{
    return {column.left, 400 + 300 * float(number - column.first), column.width, 255};
}

Box methodOptionPlace(const LessonLayout& layout, int number, const Method& method)
{
    Box box{};
    // The last column whose first number is not above this one wins, so the columns must be listed
    // in ascending order. With columns starting at 1 and 7, option 8 goes into the second at top
    // 700. A number below every first keeps the empty box.
    for (const OptionColumn& column : layout.methodColumns)
        if (number >= column.first)
            box = optionPlace(column, number);
    if (method.optionWidth > 0)
        box.width = method.optionWidth;
    return box;
}

} // namespace

// The parameter has been moved from by the time names_ is built, so the name is read from layout_.
// This needs layout_ to stay declared before names_.
LessonWindow::LessonWindow(LessonLayout layout) : layout_(std::move(layout)), names_{layout_.controlName, {}}
{
    layOutWindow();
    layOutUsageList();
    layOutFoot();

    // The virtual Form1_Load is called when the event comes, not during construction, so a derived
    // lesson's override is the one that runs.
    Load = [this] { Form1_Load(); };
    MouseDown = [this](int button, int, float x, float y) {
        runStep(&Method::mouseDown, SelectedUsage(), button, QPointF(x, y));
    };
    DragDrop = [this](rt::Control& source, float x, float y) {
        runStep(&Method::dragDrop, SelectedUsage(), source, QPointF(x, y));
    };
    Frame1.Click = [this] { ShowAboutText(); };
    for (int usage = 1; usage <= 4; ++usage)
        usageOption(usage).Click = [this, usage] { runStep(&Method::selectUsage, usage); };
    Command100.Click = rt::End;
    Command101.Click = [this] { Command101_Click(); };
}

// --- Layout ------------------------------------------------------------------------------

void LessonWindow::layOutWindow()
{
    setBackColor(kWindowColour);
    setForeColor(0x80000006);
    setFillColor(0x80000001);
    setMaxButton(false);
    setHeight(kLessonHeightOfScreen.of(rt::Screen.Height()));
    setWidth(kLessonWidthOfScreen.of(rt::Screen.Width()));
    // The scale has to be set before the first place call, because the places below are in its 655
    // by 510 units.
    Scale(0, 0, float(kLessonScale.width()), float(kLessonScale.height()));
    setCaption(layout_.controlName + u"のメソッド のトワリス"_s);

    place(Label100, {layout_.headingLeft, 10, 350, 20});
    Label100.setCaption(layout_.controlName + u" のメソッド のトワリス"_s);
    Label100.setFontUnderline(true);
    Label100.setFontSize(16);
    Label100.setFontBold(true);
    Label100.setBackColor(kWindowColour);
    Label100.setForeColor(kCaptionColour);

    place(Frame1, layout_.methodFrame);
    Frame1.setCaption(layout_.methodFrameCaption);
    Frame1.setBackColor(0xFF8080);
}

void LessonWindow::layOutUsageList()
{
    place(Frame2, layout_.usageFrame);
    Frame2.setCaption(u"使用例"_s);
    Frame2.setBackColor(0x80FF80);
    for (int usage = 1; usage <= 4; ++usage) {
        place(usageOption(usage), optionPlace(layout_.usageColumn, usage));
        // All four buttons exist in every lesson; those past usageOptions are only hidden, so
        // loops over the usages can still run to 4.
        usageOption(usage).setVisible(usage <= layout_.usageOptions);
    }
    Option31.setValue(true);
}

void LessonWindow::layOutFoot()
{
    place(Text200, {20, 350, 320, 120});
    place(Command101, {layout_.resetButtonLeft, 440, 120, 30});
    Command101.setCaption(u"リセット"_s);
    Command101.setBackColor(0xC0FFFF);
    place(Command100, {2, 485, 50, 20});
    Command100.setCaption(u"終了"_s);
    Command100.setAppearance(rt::vbFlat);
    Command100.setBackColor(0xFFFFFF);
    place(Text100, {60, 485, 280, 5});
    Text100.setText(footerText());
    place(Text110, {610, 485, 40, 5});
    Text110.setText(u"  V2.0"_s);
}

void LessonWindow::setMethods(std::vector<Method> methods)
{
    methods_ = std::move(methods);
    QWidget* previous = Option31.widget();
    for (int number = 1; number <= int(methods_.size()); ++number) {
        Method& method = methods_[number - 1];
        // A deque keeps its elements where they are as it grows, so the pointer handed to
        // method.option stays valid while later buttons are added.
        rt::OptionButton& option = methodOptions_.emplace_back(Frame1, u"Option%1"_s.arg(number));
        if (method.option)
            method.option->option_ = &option;
        place(option, methodOptionPlace(layout_, number, method));
        option.setCaption(method.name);
        option.setForeColor(0x80000008);
        // The value is set before Click is bound, so building the list cannot start selectMethod
        // while the lesson is still being constructed.
        option.setValue(number == 1);
        option.Click = [this, number] { selectMethod(number); };
        // With three methods the calls chain Option31 to 1, 1 to 2, 2 to 3, and after the loop 3
        // to Option31, which moves Option31 behind them all.
        setTabOrder(std::exchange(previous, option.widget()), option.widget());
    }
    // Made last, the method options still come first for the Tab key.
    setTabOrder(previous, Option31.widget());
}

// --- Start-up and reset ------------------------------------------------------------------

void LessonWindow::Form1_Load()
{
    rt::dispatch([this] { InitDemoTargets(); });
    selectFirstMethod();
}

void LessonWindow::Command101_Click() { selectFirstMethod(); }

// Selecting the option raises its Click only when another method was selected, so the handler
// is called directly as well.
void LessonWindow::selectFirstMethod()
{
    Option(1).setValue(true);
    Option31.setValue(true);
    // selectMethod skips the reset for a method with its own selection, so it is done here in any
    // case. For other methods ResetDemo therefore runs more than once and must be repeatable.
    ResetDemo();
    selectMethod(1);
}

void LessonWindow::ResetDemo()
{
    panel.parkAll();
    place(Frame2, layout_.usageFrame);
    SetUsageCaptions();
}

void LessonWindow::zeroCounters() { Counter = DelayCounter = AuxCounter = 0; }

void LessonWindow::showNotice(const QString& notice, rt::MsgIcon icon)
{
    EventMessage = notice;
    rt::MsgBox(EventMessage, icon);
}

// --- Selection ---------------------------------------------------------------------------

rt::OptionButton& LessonWindow::usageOption(int usage)
{
    // A usage outside 1 to 4 throws std::out_of_range, so the 0 that SelectedUsage gives for no
    // selection must not be passed in.
    return *std::array{&Option31, &Option32, &Option33, &Option34}.at(usage - 1);
}

const Method* LessonWindow::SelectedMethod() const
{
    for (std::size_t i = 0; i < methodOptions_.size(); ++i)
        if (methodOptions_[i].Value())
            return &methods_[i];
    return nullptr;
}

int LessonWindow::SelectedUsage() const
{
    int usage = 1;
    for (const rt::OptionButton* option : {&Option31, &Option32, &Option33, &Option34}) {
        if (option->Value())
            return usage;
        ++usage;
    }
    return 0;
}

void LessonWindow::selectMethod(int number)
{
    const Method& method = methods_.at(number - 1);
    // SelectedMethod reads the buttons, so this one must be on before ShowMethodExplanation or any
    // step looks up the method.
    Option(number).setValue(true);
    // An own selection replaces the whole sequence below: no reset, usage captions or explanation
    // happen unless it does them itself.
    if (method.ownSelection) {
        method.ownSelection();
        return;
    }
    Option31.setValue(true);
    // The order matters: ResetDemo puts back the default captions, so the method's own follow it,
    // and select comes later still so that the reset cannot undo its changes.
    ResetDemo();
    SetUsageCaptions(method.usages);
    if (method.select)
        method.select();
    ShowMethodExplanation();
}

void LessonWindow::SetUsageCaptions(const QStringList& captions)
{
    // QStringList::value gives an empty string past the end, so two captions leave options 3 and 4
    // blank. Captions after the fourth are ignored.
    for (int usage = 1; usage <= 4; ++usage)
        usageOption(usage).setCaption(captions.value(usage - 1));
}

void LessonWindow::runDemo(int target) { runStep(&Method::run, target, SelectedUsage()); }

// --- Texts -------------------------------------------------------------------------------

void LessonWindow::ShowAboutText() { Text200.setText(panelText(layout_.about, names_)); }

void LessonWindow::ShowMethodExplanation()
{
    if (const Method* method = SelectedMethod())
        Text200.setText(panelText(method->explanation, names_, method->closingLine));
}

} // namespace fw
