// Whose a press is: every click here goes to the window, at a position.
#include "runtime/controls/buttons.h"
#include "runtime/controls/frame.h"
#include "runtime/controls/image.h"
#include "runtime/controls/label.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

struct Pointer : ::testing::Test {
    SquareForm form;
    QStringList log;

    Pointer()
    {
        // The press is logged apart from the click, so one that leaks through to the form shows
        // even if no click follows.
        form.MouseDown = [this](int, int, float, float) { log << u"form down"_s; };
        form.Click = [this] { log << u"form"_s; };
        form.Show();
    }
    void watch(rt::Control& control)
    {
        // Every watched control gets the same place, so where several are watched the stacking
        // alone decides who is hit. The handler keeps a reference, so the control must outlive the
        // clicks.
        control.Move(20, 20, 60, 40);
        control.Click = [this, &control] { log << control.Name(); };
    }
    // Reading empties the log, so each call tells only what happened since the last one.
    QString heard() { return std::exchange(log, {}).join(u','); }

    // Clicks the corners and the middle of a new control with every button.
    template <typename Kind>
    void expectClicks(Qt::MouseButtons raisingClick, auto... designValues)
    {
        for (const bool enabled : {true, false})
            for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                for (const auto spot : {&QRect::topLeft, &QRect::center, &QRect::bottomRight}) {
                    // A new control for each of the 18 clicks keeps the state left by one click,
                    // such as a chosen option, from changing the next.
                    Kind control(form, u"control"_s, -1, designValues...);
                    watch(control);
                    control.setEnabled(enabled);
                    // `QRect::bottomRight` is the last pixel inside the rectangle, so all three
                    // spots lie on the control.
                    clickPixel(form, (control.widget()->geometry().*spot)(), button);
                    // The empty string matters as much as the name: a disabled control, or a
                    // button it does not click for, must still keep the press from the form.
                    EXPECT_EQ(heard(), enabled && raisingClick.testFlag(button) ? u"control"_s : QString())
                        << typeid(Kind).name() << ", button " << button << ", enabled " << enabled;
                }
    }
};

TEST_F(Pointer, APressAnywhereOnAControlIsNeverItsContainers)
{
    for (const int style : {rt::vbButtonStandard, rt::vbButtonGraphical}) {
        expectClicks<rt::CommandButton>(Qt::LeftButton, style);
        expectClicks<rt::OptionButton>(Qt::LeftButton, style);
        expectClicks<rt::CheckBox>(Qt::LeftButton, style);
    }
    expectClicks<rt::Label>(Qt::AllButtons);
    expectClicks<rt::Image>(Qt::AllButtons);
    expectClicks<rt::Frame>(Qt::AllButtons);
}

TEST_F(Pointer, ImagesStayBeneathWindowedControlsWhateverTheZOrder)
{
    rt::CommandButton button(form, u"button"_s);
    rt::Image first(form, u"first"_s), second(form, u"second"_s);
    for (rt::Control* control : std::initializer_list<rt::Control*>{&button, &first, &second})
        watch(*control);
    // The button now spans 20 to 50 and the images 20 to 80, so the click at 30 can hit all three
    // and the one at 70 only the images.
    button.setWidth(30);
    const auto clickBothHalves = [&] {
        clickAt(form, 30, 40);
        clickAt(form, 70, 40);
        return heard();
    };
    EXPECT_EQ(clickBothHalves(), u"button,second"_s);
    first.ZOrder(0);
    EXPECT_EQ(clickBothHalves(), u"button,first"_s);
    // Even sent to the back, the button still wins over the images at 30; the order among the
    // images does not change.
    button.ZOrder(1);
    EXPECT_EQ(clickBothHalves(), u"button,first"_s);
    first.ZOrder(1);
    EXPECT_EQ(clickBothHalves(), u"button,second"_s);
}

} // namespace
