// The controls without a pointer: by keyboard and through a screen reader.
#include <QAccessible>
#include <QApplication>

#include "runtime/controls/buttons.h"
#include "runtime/controls/frame.h"
#include "runtime/controls/scrollbar.h"
#include "runtime/controls/textbox.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

// The click handlers append the control's name to `clicks`, so one string shows which controls
// were clicked and in what order. Keys go to the form's window and reach whichever control has the
// focus.
struct Keyboard : ::testing::Test {
    SquareForm form;
    rt::Frame frame{form, u"frame"_s};
    // These three form one group inside the frame; `outside` sits on the form and is selected
    // independently of them. The graphical one must behave and be announced like the others.
    rt::OptionButton a{frame, u"a"_s}, b{frame, u"b"_s}, c{frame, u"c"_s, -1, rt::vbButtonGraphical};
    rt::OptionButton outside{form, u"outside"_s};
    rt::TextBox lines{form, u"lines"_s, -1, true};
    rt::CheckBox check{form, u"check"_s};
    rt::CommandButton command{form, u"command"_s};
    QString clicks;

    void SetUp() override
    {
        frame.setCaption(u"使用例"_s);
        // Selected before the handlers are attached, so `clicks` is empty when a test starts.
        a.setValue(true);
        // The handler captures the pointer by value, since the loop variable is gone by the time a
        // click comes.
        for (rt::Control* control : std::initializer_list<rt::Control*>{&a, &b, &c, &outside, &check, &command})
            control->Click = [this, control] { clicks += control->Name(); };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Presses a key and names the control that has the focus afterwards.
    QString press(Qt::Key key)
    {
        QTest::keyClick(form.windowHandle(), key);
        return QApplication::focusWidget()->objectName();
    }
    // Qt keeps the interface in its own cache, so the caller must not delete it.
    static QAccessibleInterface& accessible(const rt::Control& control)
    {
        return *QAccessible::queryAccessibleInterface(control.widget());
    }
};

// A group is a single Tab stop, at its selected option: from b the focus leaves the frame, passing
// over c, and returns to b rather than a. The multi-line box must let Tab through without typing
// it, so its text stays empty.
TEST_F(Keyboard, TabVisitsTheSelectedOptionOfAFrameAndLeavesAMultiLineBox)
{
    b.setValue(true);
    b.SetFocus();
    for (const QString& name : {u"outside"_s, u"lines"_s, u"check"_s, u"command"_s, u"b"_s})
        EXPECT_EQ(press(Qt::Key_Tab), name);
    EXPECT_EQ(lines.Text(), QString());
}

TEST_F(Keyboard, EnterInABoxOneLineHighHidesNeitherItsValueNorTheNext)
{
    lines.Move(0, 0, 50, 5);
    // Compares the grabbed strip with one filled with its corner colour; a difference means that
    // some text is drawn there.
    const auto valueShows = [this] { // clear of the frame and of the caret
        const QImage shown = lines.widget()->grab(QRect(10, 3, 40, 12)).toImage();
        QImage blank = shown;
        blank.fill(shown.pixel(0, 0));
        return shown != blank;
    };
    const auto typeAndEnter = [this] {
        lines.SetFocus();
        QTest::keyClicks(lines.widget(), u"100"_s);
        // End puts the caret behind the last character, so that Return opens an empty line instead
        // of splitting the value.
        press(Qt::Key_End);
        press(Qt::Key_Return);
    };
    typeAndEnter();
    // The caret's empty line has pushed the value out of sight. This also proves that the helper
    // can report false, without which the later checks would mean nothing.
    ASSERT_FALSE(valueShows());
    lines.setText(u"2000"_s);
    EXPECT_TRUE(valueShows());
    // Three ways must bring a value back into view: setting the text, leaving the box, and
    // deleting everything and typing anew.
    typeAndEnter();
    press(Qt::Key_Tab);
    EXPECT_TRUE(valueShows());
    typeAndEnter();
    QTest::keyClick(lines.widget(), Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    QTest::keyClicks(lines.widget(), u"100"_s);
    EXPECT_TRUE(valueShows());
}

// The arrows wrap at both ends. From a, Down and Right reach b and c, Down wraps to a, Up wraps
// back to c and Left gives b, each with a click: "bcacb". With c hidden, Down from b goes straight
// to a.
TEST_F(Keyboard, ArrowsSelectWithinTheFrameAndPassOverWhatIsHidden)
{
    a.SetFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left})
        press(key);
    EXPECT_EQ(clicks, u"bcacb"_s);
    c.setVisible(false);
    EXPECT_EQ(press(Qt::Key_Down), u"a"_s);
    EXPECT_TRUE(a.Value());
}

// Space clicks an option button as the pointer does, the selected one too; the arrows only move
// the selection.
TEST_F(Keyboard, SpaceClicksTheOptionThatHasTheFocusEvenWhenItIsSelected)
{
    a.SetFocus();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Space})
        press(key);
    EXPECT_EQ(clicks, u"abbb"_s);
    EXPECT_TRUE(b.Value());
    // The widget's own state has to agree with Value(): a further Space on the selected option
    // must not switch it off.
    EXPECT_TRUE(b.widget()->property("checked").toBool());
}

// Right and Down both raise the value by 1, Left and Up both lower it, so the two axes agree. End
// goes to the top of the range of a bar whose limits were not set.
TEST_F(Keyboard, AScrollBarGoesTheWayOfTheArrow)
{
    rt::HScrollBar bar{form, u"bar"_s};
    bar.SetFocus();
    QList<int> values;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_End}) {
        press(key);
        values << bar.Value();
    }
    EXPECT_EQ(values, (QList<int>{1, 2, 1, 0, 32767}));
}

// Return on the check box and the option button leaves no trace in `clicks`; the button's name
// appears once.
TEST_F(Keyboard, EnterPressesOnlyACommandButton)
{
    for (rt::Control* control : std::initializer_list<rt::Control*>{&check, &outside, &command}) {
        control->SetFocus();
        press(Qt::Key_Return);
    }
    EXPECT_EQ(clicks, u"command"_s);
}

TEST_F(Keyboard, AScreenReaderHearsTrueRolesAndNamesAndCanOperateTheButtons)
{
    a.setCaption(u"基本"_s);
    // An option without a caption must still have something to be read out, so a fixed name takes
    // its place.
    b.setCaption({});
    EXPECT_EQ(accessible(a).role(), QAccessible::RadioButton);
    EXPECT_EQ(accessible(c).role(), QAccessible::RadioButton);
    EXPECT_EQ(accessible(check).role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible(a).text(QAccessible::Name), u"基本"_s);
    EXPECT_EQ(accessible(b).text(QAccessible::Name), u"空欄"_s);

    for (const rt::Control* control : std::initializer_list<rt::Control*>{&b, &b, &outside, &check})
        accessible(*control).actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, u"bboutsidecheck"_s); // the second on b, selected by then, is a click too
    EXPECT_FALSE(accessible(a).state().checked);
    // The action on `outside` came after those on b and did not deselect it, as the two belong to
    // different groups.
    EXPECT_TRUE(accessible(b).state().checked);
    EXPECT_EQ(check.Value(), rt::vbChecked);
}

} // namespace
