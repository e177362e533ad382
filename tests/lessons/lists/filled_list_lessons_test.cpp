/*
 * Drives the list box and combo box lessons through their panels: a test selects a method, writes
 * text or a position into numbered boxes, clicks a list or its label, and then reads the lists,
 * the count box and the recorded message boxes. Tests of common behaviour run for both lessons,
 * the others for one of them. The lists keep their contents from one method to the next, and in
 * the combo box lesson selecting AddItem adds more. For that reason many expectations are built
 * from what the lists held just before the action.
 */
#include "lessons/lists/combobox_lesson.h"
#include "lessons/lists/listbox_lesson.h"
#include "tests/support/list_fixture.h"

using namespace testing_support;
using lessons::ComboBoxLesson;
using lessons::ListBoxLesson;

namespace {

using Counts = std::array<int, 3>;

template <class Lesson>
class ListLesson : public StartedLesson<Lesson> {
protected:
    // The targets 0, 1 and 2 belong to Label40, Label50 and Label51, so a demonstration can be
    // started from the list or from its label.
    rt::FilledList& list(int t) { return this->lesson.list(t); }
    rt::TextBox& box(int number) { return this->lesson.panel.box(number); }
    Counts counts() { return {list(0).ListCount(), list(1).ListCount(), list(2).ListCount()}; }

    // RemoveItem's position box; its count box is the next one.
    static constexpr int kRemoveBox = std::is_same_v<Lesson, ListBoxLesson> ? 2 : 1;
};

using Lessons = ::testing::Types<ListBoxLesson, ComboBoxLesson>;
TYPED_TEST_SUITE(ListLesson, Lessons);

TYPED_TEST(ListLesson, ThePanelSaysWhatIsAddedOrRemovedAndCountsTheClickedList)
{
    // Copied before the click and then edited in step with the list, since the two lessons open
    // with different numbers of items.
    QStringList expected = itemsOf(this->list(2));
    // Text that looks like markup must arrive in the list character for character.
    this->box(1).setText(u"<i>新</i>"_s);
    this->box(2).setText(u"2"_s);
    // Item 0 is chosen but the text goes in at 2: the choice only starts the demonstration, and
    // the position comes from box 2.
    chooseItem(this->list(2), 0);
    expected.insert(2, u"<i>新</i>"_s);
    EXPECT_EQ(itemsOf(this->list(2)), expected);
    EXPECT_EQ(this->box(3).Text(), rt::Text(expected.size()));

    this->selectMethod(u"RemoveItem"_s);
    // Box 3 in the list box lesson and box 2 in the combo box lesson. On selecting the method it
    // shows the count of the first list, and after a click that of the list clicked.
    rt::TextBox& count = this->box(this->kRemoveBox + 1);
    EXPECT_EQ(count.Text(), rt::Text(this->list(0).ListCount()));
    this->box(this->kRemoveBox).setText(u"0"_s);
    // Position 0 is removed although item 3 is chosen. The label then removes the new first item,
    // so the list has lost its first two.
    chooseItem(this->list(2), 3);
    click(this->lesson.Label51);
    EXPECT_EQ(itemsOf(this->list(2)), expected.mid(2));
    EXPECT_EQ(count.Text(), rt::Text(expected.size() - 2));

    this->selectMethod(u"Clear"_s);
    Counts cleared = this->counts();
    cleared[1] = 0;
    chooseItem(this->list(1), 1);
    EXPECT_EQ(this->counts(), cleared);
    EXPECT_TRUE(this->boxes.shown.empty());
}

// A position that a screen reader or an on-screen keyboard wrote is the position used.
TYPED_TEST(ListLesson, APositionThatWasNotTypedIsThePositionUsed)
{
    for (const auto& [method, positionBox] : {std::pair{u"AddItem"_s, 2}, {u"RemoveItem"_s, this->kRemoveBox}}) {
        SCOPED_TRACE(method.toStdString());
        this->selectMethod(method);
        QStringList expected = itemsOf(this->list(1));
        if (method == u"AddItem"_s)
            expected.insert(3, this->box(1).Text());
        else
            expected.removeAt(3);
        // The text goes straight into the widget, without key presses, and the lesson must still
        // read it.
        setTextAsScreenReader(*this->box(positionBox).widget(), u"3"_s);
        click(this->lesson.Label50);
        EXPECT_EQ(itemsOf(this->list(1)), expected);
    }
}

TYPED_TEST(ListLesson, ABadPositionShowsItsErrorAndChangesNothing)
{
    // Empty and non-numeric text give a type mismatch (13), 32768 is one above the largest 16-bit
    // integer and overflows (6), and -1 and 99 are numbers outside the list (5).
    const std::pair<QString, int> positions[] = {{{}, 13}, {u"x"_s, 13}, {u"32768"_s, 6}, {u"-1"_s, 5}, {u"99"_s, 5}};
    for (const auto& [method, positionBox] : {std::pair{u"AddItem"_s, 2}, {u"RemoveItem"_s, this->kRemoveBox}}) {
        this->selectMethod(method);
        // Read after the selection, because selecting AddItem can itself add items.
        const Counts before = this->counts();
        // A marker in the count box: it survives only if the failed attempt does not write a
        // count.
        this->box(positionBox + 1).setText(u"as it was"_s);
        for (const auto& [position, error] : positions) {
            SCOPED_TRACE((method + u' ' + position).toStdString());
            // Emptied for each position, or an error from the one before could satisfy the check.
            this->boxes.shown.clear();
            this->box(positionBox).setText(position);
            chooseItem(this->list(1), 0);
            EXPECT_TRUE(this->boxes.lastIsError(error));
            EXPECT_EQ(this->counts(), before);
            EXPECT_EQ(this->box(positionBox + 1).Text(), u"as it was"_s);
        }
    }
}

using ListBoxLessonTest = ListLesson<ListBoxLesson>;

TEST_F(ListBoxLessonTest, StartsFilledAndTheWindowAnswersNoClick)
{
    clickAt(lesson, 250, 250);
    EXPECT_EQ(counts(), (Counts{10, 10, 10}));
    EXPECT_EQ(box(3).Text(), u"10"_s);
    EXPECT_EQ(list(1).List(9), u"項目200-9"_s);
}

TEST_F(ListBoxLessonTest, ResetRefillsTheListsAndSelectsNothing)
{
    const QStringList samples = itemsOf(list(0));
    // The first list is cleared and the second gets an extra item, so the reset has to refill one
    // and shorten another.
    click(lesson.Label50);
    selectMethod(u"Clear"_s);
    click(lesson.Label40);
    click(lesson.Command101);
    EXPECT_EQ(lesson.SelectedMethod(), nullptr);
    EXPECT_EQ(lesson.SelectedUsage(), 0);
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.AddItem"_s));
    EXPECT_TRUE(onScreen(box(3)));
    EXPECT_EQ(box(3).Text(), u"10"_s);

    // With no method selected, clicks on a list or a label change nothing.
    chooseItem(list(0), 0);
    click(lesson.Label50);
    EXPECT_EQ(itemsOf(list(0)), samples);
    EXPECT_EQ(counts(), (Counts{10, 10, 10}));

    selectMethod(u"AddItem"_s);
    chooseItem(list(0), 0);
    // One more than 10: here selecting AddItem does not add the samples again.
    EXPECT_EQ(counts(), (Counts{11, 10, 10}));
}

TEST_F(ListBoxLessonTest, MovesResetLeavesAListLowerThanItsHome)
{
    selectMethod(u"Move"_s);
    selectUsage(4);
    chooseItem(list(1), 0);
    // The reset of Move gives a height of 70, while the home height is 100. The list stays lower
    // until another method is selected.
    EXPECT_EQ(boxOf(list(1)), (fw::Box{460, 250, 80, 70}));
    selectMethod(u"Drag"_s);
    EXPECT_EQ(boxOf(list(1)), (fw::Box{460, 250, 80, 100}));
}

using ComboBoxLessonTest = ListLesson<ComboBoxLesson>;

TEST_F(ComboBoxLessonTest, EverySelectionOfAddItemAppendsTheSamples)
{
    const auto texts = [this] {
        return QStringList{
            lesson.Combo10.Text(), lesson.Combo20[0].Text(), lesson.Combo20[1].Text(), box(1).Text(), box(2).Text(),
            box(3).Text()}
            .join(u' ');
    };
    EXPECT_EQ(counts(), (Counts{20, 20, 20}));
    EXPECT_EQ(texts(), u"項目10-5 項目200-3 項目201-4 項目10-5 5 20"_s);
    // AddItem is already selected, so the reset runs its handler once and adds ten items to each
    // list.
    click(lesson.Command101);
    EXPECT_EQ(counts(), (Counts{30, 30, 30}));

    // From 30 each, Clear empties the third list and RemoveItem takes one from the second: (30,
    // 29, 0). Selecting AddItem adds ten to each, which gives (40, 39, 10). With its first item
    // gone, the second list has 項目200-4 at index 3, where 項目200-3 was.
    selectMethod(u"Clear"_s);
    click(lesson.Label51);
    selectMethod(u"RemoveItem"_s);
    box(1).setText(u"0"_s);
    click(lesson.Label50);
    selectMethod(u"AddItem"_s);
    EXPECT_EQ(counts(), (Counts{40, 39, 10}));
    EXPECT_EQ(texts(), u"項目10-5 項目200-4 項目201-4 項目10-5 5 40"_s); // by position, not by name

    selectMethod(u"Drag"_s);
    click(lesson.Command101); // selects AddItem, then runs its handler once more
    EXPECT_EQ(counts(), (Counts{60, 59, 30}));
}

TEST_F(ComboBoxLessonTest, MovePassesNoHeight)
{
    // Read from the control instead of written as a number, because a combo box's height can
    // depend on the platform's style and font.
    const float height = lesson.Combo10.Height();
    selectMethod(u"Move"_s);
    // A negative height that would matter if Move passed it on; the box keeps its height.
    box(4).setText(u"-5"_s);
    chooseItem(list(0), 0);
    EXPECT_EQ(boxOf(list(0)), (fw::Box{20, 10, 100, height}));

    selectUsage(4);
    clickAt(lesson, 250, 250); // the press centres Combo10 there, the click puts it home
    EXPECT_EQ(boxOf(list(0)), (fw::Box{370, 250, 80, height}));
    // This click unticks the switch. The press still centres Combo10 at the pointer, but the click
    // no longer sends it home, so its top stays half its height above 250.
    click(lesson.Check51);
    clickAt(lesson, 250, 250);
    EXPECT_NEAR(list(0).Top(), 250 - height / 2, 1);
}

TEST_F(ComboBoxLessonTest, ThePileOverlapsEnoughToSeeZOrder)
{
    selectMethod(u"ZOrder"_s);
    // Compares neighbours: the bottom of one must reach below the top of the next by at least 30%
    // of its height, so a box 20 high shares at least 6.
    for (int t = 0; t < 2; ++t)
        EXPECT_GE(list(t).Top() + list(t).Height() - list(t + 1).Top(), list(t).Height() * 0.3f);
}

TEST_F(ComboBoxLessonTest, OnlyTheFirstTargetsNoteHasAFullWidthBlank)
{
    selectMethod(u"OLEDrag"_s);
    chooseItem(list(0), 0);
    // The panel's text has the full-width blank U+3000 after Combo10, while the message box has an
    // ordinary one. For Combo20(1) the panel uses the ordinary blank too.
    EXPECT_EQ(box(1).Text(), u"Combo10\u3000でOLEStartDragイベントが発生。"_s);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u"Combo10 でOLEStartDragイベントが発生しました。"_s);
    chooseItem(list(2), 0);
    EXPECT_EQ(box(1).Text(), u"Combo20(1) でOLEStartDragイベントが発生。"_s);
}

TEST_F(ComboBoxLessonTest, EveryExplanationHasTheLessonsOwnHeadings)
{
    for (const QString& method : methodNames(lesson)) {
        const QStringList lines = shownLines(lesson, method);
        // Blanks are taken out first, so spacing inside the heading does not matter, but its
        // wording does.
        EXPECT_EQ(QString(lines[0]).remove(u' '), u"1.[%1の説明]"_s.arg(method));
        EXPECT_EQ(lines[2], u"2.[操作手順]"_s);
        EXPECT_EQ(lines.count(u"3.[確認方法とその他の主要ポイント]"_s), 1) << method.toStdString();
    }
}

} // namespace
