/*
 * Runs the list box and the combo box through the same tests of their items, choices and Click
 * events, then each through tests of its own. Every test starts from three items in a shown,
 * active form, with a counter that the Click handler raises. Changes made by the program are
 * expected to leave that counter alone, while a choice by pointer or key raises it once. The combo
 * box tests add the edit area, whose text lives apart from the items, and the parts of the widget
 * that are made only when needed.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "runtime/controls/combobox.h"
#include "runtime/controls/listbox.h"
#include "runtime/controls/textbox.h"
#include "tests/support/list_fixture.h"

using namespace testing_support;

namespace {

const QStringList kStart{u"a"_s, u"b"_s, u"c"_s};

// The typed tests reach these members through `this->`, because the base class depends on the
// template parameter and plain names would not be looked up in it.
template <class Kind>
class ListOf : public ::testing::Test {
protected:
    SquareForm form;
    // A second control for the focus to go to when it leaves the list.
    rt::TextBox other{form, u"Text1"_s};
    Kind list{form, u"List1"_s};
    int clicks = 0;

    void SetUp() override
    {
        list.Move(10, 10, 50, 50);
        // Filled before the handler is attached, so the count starts at 0.
        refill();
        list.Click = [this] { ++clicks; };
        form.Show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Clears first, so that each case of a table starts from the same items whatever the last one
    // left.
    void refill()
    {
        list.Clear();
        for (const QString& item : kStart)
            list.AddItem(item);
    }
    void press(Qt::Key key) { QTest::keyClick(list.widget(), key); }
};

using Kinds = ::testing::Types<rt::ListBox, rt::ComboBox>;
TYPED_TEST_SUITE(ListOf, Kinds);

// A new item may go at 0 up to the count, so 3 appends to three items and 4 is error 5; an item
// may be removed only at 0 to 2. After an error the items are as before. Markup and line breaks
// are stored as plain text.
TYPED_TEST(ListOf, OperationsChangeTheItemsOrRaiseError5AndNeverClick)
{
    auto& box = this->list;
    const struct {
        std::function<void()> operation;
        QString items;
        int error = 0;
    } cases[] = {
        {[&] { box.AddItem(u"x"_s); }, u"a,b,c,x"_s},
        {[&] { box.AddItem(u"x"_s, 0); }, u"x,a,b,c"_s},
        {[&] { box.AddItem(u"x"_s, 3); }, u"a,b,c,x"_s},
        {[&] { box.AddItem({}, 1); }, u"a,,b,c"_s},
        {[&] { box.AddItem(u"<b>1\r\n2"_s, 1); }, u"a,<b>1\r\n2,b,c"_s},
        {[&] { box.AddItem(u"x"_s, 4); }, u"a,b,c"_s, 5},
        {[&] { box.AddItem(u"x"_s, -1); }, u"a,b,c"_s, 5},
        {[&] { box.RemoveItem(1); }, u"a,c"_s},
        {[&] { box.RemoveItem(2); }, u"a,b"_s},
        {[&] { box.RemoveItem(3); }, u"a,b,c"_s, 5},
        {[&] { box.RemoveItem(-1); }, u"a,b,c"_s, 5},
        {[&] { box.Clear(); }, {}},
        {[&] { box.Clear(), box.RemoveItem(0); }, {}, 5},
    };
    for (const auto& c : cases) {
        // The distance from the start of the array is the number of the case, which is printed
        // with a failure.
        SCOPED_TRACE(&c - cases);
        this->refill();
        // Item 1 is chosen before the operation, so the case that removes item 1 removes the
        // chosen one.
        chooseItem(box, 1);
        EXPECT_EQ(errorNumberOf(c.operation), c.error);
        // Lets posted events arrive, so that a late click would still be counted.
        runEventLoop();
        EXPECT_EQ(itemsOf(box).join(u','), c.items);
        // Reads the count and sets it back to 0 for the next case.
        EXPECT_EQ(std::exchange(this->clicks, 0), 1); // the learner's own
    }
}

// Three presses of Down choose a, b and c. Item 2 is then chosen twice though it is already the
// chosen one, which makes 5. Shift alone and a change of focus choose nothing.
TYPED_TEST(ListOf, ClickComesOncePerChoiceAlsoOfTheChosenItem)
{
    this->list.SetFocus();
    for (int expected = 1; expected <= 3; ++expected) {
        this->press(Qt::Key_Down); // from no item to the first, and on
        EXPECT_EQ(this->clicks, expected);
    }
    chooseItem(this->list, 2);
    chooseItem(this->list, 2);
    EXPECT_EQ(this->clicks, 5);
    this->press(Qt::Key_Shift);
    this->other.SetFocus();
    this->list.SetFocus();
    EXPECT_EQ(this->clicks, 5);
}

TYPED_TEST(ListOf, AHandlerMayRemoveTheClickedItem)
{
    // The first click removes the very item it reports, and the second empties the list, so the
    // control must not use the item after its handler returns.
    this->list.Click = [this] { ++this->clicks == 1 ? this->list.RemoveItem(2) : this->list.Clear(); };
    chooseItem(this->list, 2);
    EXPECT_EQ(this->list.ListCount(), 2);
    chooseItem(this->list, 0);
    runEventLoop();
    EXPECT_EQ(this->list.ListCount(), 0);
    EXPECT_EQ(this->clicks, 2);
}

TYPED_TEST(ListOf, BackColorShows)
{
    this->list.setBackColor(0x00FF00);
    // The point is close to the top edge because a combo box keeps its own height and would not
    // reach further down. Pure green reads the same with red and blue in either order.
    EXPECT_EQ(drawnColour(this->form, 40, 12.5), QColor(0, 255, 0));
}

using ListBoxTest = ListOf<rt::ListBox>;

// Space on the chosen item is a choice again, hence 2. Once that item is removed, the selection
// must not pass to a neighbour.
TEST_F(ListBoxTest, OnlyAnItemIsChosenAndRemovingItSelectsNoOther)
{
    clickAt(form, 30, 55); // below the last item
    EXPECT_EQ(clicks, 0);
    chooseItem(list, 1);
    press(Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    list.RemoveItem(1);
    EXPECT_FALSE(static_cast<QAbstractItemView*>(list.widget())->selectionModel()->hasSelection());
}

// The new first item pushes "a" under the pointer, where "b" was, between the two presses. The
// second press must not count as a choice of it: one click, and 3 + 1 items.
TEST_F(ListBoxTest, ADoubleClickIsOneChoiceEvenWhereItsClickMovesTheItems)
{
    list.Click = [this] {
        ++clicks;
        list.AddItem(u"x"_s, 0);
    };
    auto* view = static_cast<QAbstractItemView*>(list.widget());
    const QPoint second = view->viewport()->mapTo(&form, view->visualRect(view->model()->index(1, 0)).center());
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, second);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.ListCount(), 4);
}

// With no item to carry a focus mark, the list itself has to draw it, so the two pictures must
// differ.
TEST_F(ListBoxTest, TheFocusShowsInAnEmptyList)
{
    list.Clear();
    other.SetFocus();
    const QImage without = list.widget()->grab().toImage();
    list.SetFocus();
    EXPECT_NE(list.widget()->grab().toImage(), without);
}

using ComboBoxTest = ListOf<rt::ComboBox>;

// Typing B, Return, X, Return and Backspace gives "b", "bx" and "b" again. Return must not add the
// text to the items, as an editable QComboBox does by default, and no typing is a click.
TEST_F(ComboBoxTest, TextIsApartFromTheItems)
{
    const QLineEdit& edit = *list.widget()->findChild<QLineEdit*>();
    const auto expectText = [&](const QString& text) {
        EXPECT_EQ(list.Text(), text);
        EXPECT_EQ(edit.text(), text);
    };
    expectText({}); // the first item added did not become the text
    list.SetFocus();
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_Return, Qt::Key_X, Qt::Key_Return, Qt::Key_Backspace})
        press(key);
    other.SetFocus();
    expectText(u"b"_s);
    EXPECT_EQ(itemsOf(list), kStart);
    EXPECT_EQ(clicks, 0);

    chooseItem(list, 2);
    list.AddItem(u"x"_s, 0);
    // The items are x, a, b, c by now, so this removes the chosen "c"; the text stays, and only
    // Clear() empties it.
    list.RemoveItem(3);
    expectText(u"c"_s);
    list.SetFocus();
    EXPECT_EQ(edit.selectedText(), u"c"_s);
    list.Clear();
    expectText({});
}

// What a screen reader or an on-screen keyboard writes into the edit area is the Text, as typing is.
TEST_F(ComboBoxTest, TheTextIsWhatTheEditAreaShowsHoweverItCameThere)
{
    QLineEdit& edit = *list.widget()->findChild<QLineEdit*>();
    setTextAsScreenReader(edit, u"3"_s);
    EXPECT_EQ(list.Text(), u"3"_s);
    // QLineEdit does not emit textEdited() for setText(), so Text() cannot depend on that signal
    // alone.
    edit.setText(u"b"_s);
    EXPECT_EQ(list.Text(), u"b"_s);
    EXPECT_EQ(clicks, 0); // nothing was chosen
}

// A box that stays out of sight gets its edit area when it first takes the focus, as it was meant to be.
TEST_F(ComboBoxTest, AnEditAreaMadeOnFocusShowsTheTextAndTakesTyping)
{
    rt::ComboBox parked{form, u"Combo1"_s, -1, rt::ComboBox::EditArea::OnFocus};
    // The height must not depend on whether the edit area exists yet.
    EXPECT_EQ(parked.Height(), list.Height());
    for (const QString& item : kStart)
        parked.AddItem(item);
    parked.setText(u"b"_s);
    EXPECT_EQ(parked.widget()->findChild<QLineEdit*>(), nullptr);

    parked.SetFocus();
    const QLineEdit* edit = parked.widget()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), u"b"_s);
    // The text is selected on focus, so the typed "xy" replaces "b" instead of joining it.
    EXPECT_EQ(edit->selectedText(), u"b"_s);
    QTest::keyClicks(parked.widget(), u"xy"_s);
    EXPECT_EQ(parked.Text(), u"xy"_s);
    EXPECT_EQ(itemsOf(parked), kStart);

    // Reached by the Tab key, too.
    rt::ComboBox tabbed{form, u"Combo2"_s, -1, rt::ComboBox::EditArea::OnFocus};
    // Sets the focus on the widget itself, going round SetFocus(), so the edit area has to be made
    // by the focus event.
    tabbed.widget()->setFocus(Qt::TabFocusReason);
    ASSERT_NE(tabbed.widget()->findChild<QLineEdit*>(), nullptr);
    QTest::keyClicks(tabbed.widget(), u"z"_s);
    EXPECT_EQ(tabbed.Text(), u"z"_s);
}

// The list that drops down is made only when it is first needed; it still shows the box's font,
// before and after a change of it, and typing completes nothing.
TEST_F(ComboBoxTest, TheDroppedListHasTheBoxsFontAndTypingCompletesNothing)
{
    rt::ComboBox fresh{form, u"Combo1"_s};
    auto& box = *static_cast<QComboBox*>(fresh.widget());
    EXPECT_EQ(box.findChild<QAbstractItemView*>(), nullptr);
    // Opening the list creates its view, which takes over the font at that moment; the later
    // setFontSize() must reach the existing view as well.
    box.showPopup();
    EXPECT_EQ(box.view()->font(), box.font());
    box.hidePopup();
    fresh.setFontSize(20);
    EXPECT_EQ(box.view()->font().pointSizeF(), 20);

    // A completer would extend the typed "a" to the item "ab".
    EXPECT_EQ(box.completer(), nullptr);
    fresh.AddItem(u"ab"_s);
    fresh.SetFocus();
    QTest::keyClicks(&box, u"a"_s);
    EXPECT_EQ(fresh.Text(), u"a"_s);
}

// Neither the 70 nor the -1 given as height has an effect, while position and width are taken.
TEST_F(ComboBoxTest, MoveLeavesItsHeightAlone)
{
    const float height = list.Height();
    list.Move(20, 20, 30, 70);
    list.Move(20, 20, 30, -1);
    EXPECT_EQ(boxOf(list), (fw::Box{20, 20, 30, height}));
    EXPECT_NEAR(list.widget()->height(), form.toPixels({0, height}).y(), 0.01);
    EXPECT_GT(list.widget()->height(), list.widget()->fontMetrics().height());
}

} // namespace
