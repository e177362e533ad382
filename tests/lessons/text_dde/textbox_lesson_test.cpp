// What the TextBox lesson does differently from the framework.
#include "lessons/text_dde/textbox_lesson.h"

#include <QPlainTextEdit>

#include "tests/lessons/text_dde/linked_lesson.h"
#include "tests/support/ink.h"

namespace {

using namespace testing_support;
using TextBoxLinks = LinkedLesson<lessons::TextBoxLesson>;

struct TextBoxLesson : StartedLesson<lessons::TextBoxLesson> {
    std::array<bool, 3> enabled() { return {target(0).Enabled(), target(1).Enabled(), target(2).Enabled()}; }

    // The texts that a target shows, one after the other, while its counter runs.
    QStringList shownWhileCounting(int t)
    {
        // The target is sampled at each change of the counter, and a text already listed is
        // skipped. An empty list therefore means that the counter never changed during the click;
        // a list with one empty string means that it ran beside an empty target.
        QStringList shown;
        auto* editor = static_cast<QPlainTextEdit*>(target(t).widget());
        auto* counter = static_cast<QPlainTextEdit*>(lesson.panel.counterBox(t).widget());
        const auto watch = QObject::connect(counter, &QPlainTextEdit::textChanged, [&] {
            if (!shown.contains(editor->toPlainText()))
                shown << editor->toPlainText();
        });
        click(target(t));
        // The handler refers to this call's locals, so it must be gone before they are.
        QObject::disconnect(watch);
        return shown;
    }
};

TEST_F(TextBoxLinks, AMethodChosenTooEarlyWorksOnceChosenAgainAfterTheStart)
{
    const QString dragText = lesson.Text200.Text();
    selectMethod(u"LinkPoke"_s);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u"LinkPoke の項目\n\n[Excelの起動]キーを押してください。"_s);
    EXPECT_EQ(lesson.Text200.Text(), dragText);
    click(lesson.Text10);
    EXPECT_TRUE(boxes.lastIsError(293)); // not 13, for a row box that is not even on show

    for (const int starts : {1, 2}) {
        startExcel();
        EXPECT_TRUE(started(starts));
        // The start links none of the targets: the method's own selection does.
        click(lesson.Text20[0]);
        EXPECT_TRUE(boxes.lastIsError(293));
        // LinkPoke is still the selected method, so LinkRequest comes between to make it a new
        // selection. The second round repeats this with a replaced worksheet.
        selectMethod(u"LinkRequest"_s);
        selectMethod(u"LinkPoke"_s);
        click(lesson.Text20[0]);
        EXPECT_EQ(sheet.cell(u"R1C1"_s), u"Text20(0)"_s);
        killAndReplaceWorksheet();
    }
}

TEST_F(TextBoxLinks, EveryClickTakesItsCellFromThePanel)
{
    startExcel();
    EXPECT_EQ(lesson.Text10.LinkMode(), rt::vbLinkNone);
    lesson.Text10.setText(u"一\r\n二"_s);
    selectMethod(u"LinkPoke"_s);
    typeCell(u"3"_s, u"2"_s);
    click(lesson.Text10);
    EXPECT_EQ(sheet.cell(u"R3C2"_s), u"一\r\n二"_s);

    selectMethod(u"LinkRequest"_s);
    typeCell(u"3"_s, u"2"_s);
    click(lesson.Text20[1]);
    EXPECT_EQ(lesson.Text20[1].Text(), u"一\r\n二"_s);
    EXPECT_EQ(lesson.panel.Text7.Text(), u"一\r\n二"_s);

    selectMethod(u"LinkExecute"_s);
    typeCell(u"5"_s, u"5"_s);
    click(lesson.Text20[1]);
    // LinkExecute leaves the item where the request above put it, although the panel now says row
    // 5 and column 5.
    EXPECT_EQ(lesson.Text20[1].LinkItem(), u"R3C2"_s);
    EXPECT_TRUE(boxes.shown.empty());

    // A refused cell must not come back when LinkPoke moves the cursor to the last one.
    typeCell(u"0"_s, u"1"_s);
    click(lesson.Text10);
    EXPECT_TRUE(boxes.lastIsError(285));
    selectMethod(u"LinkPoke"_s);
    // This is still the box of the refused click: selecting LinkPoke has added none.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(TextBoxLinks, ThePileThatZOrderLeavesDoesNotCoverTheLinkPanel)
{
    startExcel();
    selectMethod(u"ZOrder"_s);
    click(lesson.Label40);
    selectMethod(u"LinkExecute"_s);
    for (const int n : {1, 2, 7}) {
        const rt::TextBox& box = lesson.panel.box(n);
        // The centre is in the coordinates of the box's parent, so the lookup counts on the
        // panel's boxes being children of the form itself.
        EXPECT_EQ(rt::Control::fromWidget(lesson.childAt(box.widget()->geometry().center())), &box) << n;
    }
}

TEST_F(TextBoxLinks, AClickOnThePictureSendsItUnderLinkSendOnly)
{
    click(lesson.Picture50);
    EXPECT_TRUE(boxes.shown.empty());
    selectMethod(u"LinkSend"_s);
    click(lesson.Picture50);
    EXPECT_TRUE(boxes.lastIsError(293));

    // The start links Picture50 alone, and automatically, whichever method is still selected.
    startExcel();
    EXPECT_EQ(lesson.Picture50.LinkMode(), rt::vbLinkAutomatic);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(lesson.link(t).LinkMode(), rt::vbLinkNone) << t;

    // LinkSend is still selected from before the start, so Drag comes between to make it a new
    // selection. After that and the click, the picture's link is manual.
    selectMethod(u"Drag"_s);
    selectMethod(u"LinkSend"_s);
    click(lesson.Picture50);
    EXPECT_EQ(lesson.Picture50.LinkMode(), rt::vbLinkManual);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TextBoxLesson, DragDisablesTargetsUntilTheDropOrAnotherDragUsage)
{
    selectUsage(3);
    click(lesson.Text20[1]);
    EXPECT_EQ(enabled(), (std::array{true, true, false}));
    clickAt(lesson, 500, 150);
    // The drop at y 150 gives a top of 115, 35 above the pointer; below, a drop at x 500 gives a
    // left of 460, 40 before it. The tolerance covers rounding to pixels.
    EXPECT_NEAR(lesson.Text20[1].Top(), 115, 1);
    EXPECT_EQ(enabled(), (std::array{true, true, true}));

    selectUsage(4);
    click(lesson.Label40);
    clickAt(lesson, 500, 280); // on a disabled target
    EXPECT_NEAR(lesson.Text10.Left(), 460, 1);
    selectMethod(u"SetFocus"_s);
    click(lesson.Label40);
    // The targets are still disabled after the drop and the change of method, and SetFocus on a
    // disabled control is error 5. Command101 enables them again.
    EXPECT_TRUE(boxes.lastIsError(5));
    EXPECT_EQ(enabled(), (std::array{false, false, false}));
    click(lesson.Command101);
    EXPECT_EQ(enabled(), (std::array{true, true, true}));
}

TEST_F(TextBoxLesson, OLEDragTakesDropsOnlyUnderOLEDragDrop)
{
    const auto dropModes = [this] {
        QList<int> modes;
        for (int t = 0; t < 3; ++t)
            modes << lesson.target(t).OLEDropMode();
        return modes;
    };
    selectMethod(u"OLEDrag"_s);
    EXPECT_EQ(dropModes(), QList({0, 0, 0}));
    // Usage 2 comes before usage 3 so that modes left as they were, 2, differ from the 0 of usage
    // 1.
    selectUsage(2);
    EXPECT_EQ(dropModes(), QList({2, 2, 2}));
    selectUsage(3); // no usage there: the boxes stay as they were
    EXPECT_EQ(dropModes(), QList({2, 2, 2}));
    selectUsage(1);
    EXPECT_EQ(dropModes(), QList({0, 0, 0}));
}

TEST_F(TextBoxLesson, TheRefreshTextShowsDuringTheCountOnlyWithRefresh)
{
    selectMethod(u"Refresh"_s);
    // The editor holds bare line feeds where Text gives CR LF. X grows by one with each click and
    // Y is twice X: 1+2=3, then 2+4=6, then 3+6 with its sum left out.
    EXPECT_EQ(shownWhileCounting(0), (QStringList{u"X=1 Y=2\nX+Y="_s, u"X=1 Y=2\nX+Y=3\n"_s}));
    selectUsage(2);
    EXPECT_EQ(shownWhileCounting(2), QStringList{QString()});
    EXPECT_EQ(lesson.Text20[1].Text(), u"X=2 Y=4\r\nX+Y=6\r\nです。"_s);
    selectUsage(3);
    EXPECT_EQ(shownWhileCounting(0), QStringList());
    EXPECT_EQ(lesson.Text10.Text(), u"X=3 Y=6\r\nX+Y="_s);
}

TEST_F(TextBoxLesson, PaintCountsUnderRefreshAndDoesNotSetItselfOff)
{
    lesson.Refresh();
    EXPECT_EQ(lesson.Text10.Text(), u"Text10"_s);
    selectMethod(u"Refresh"_s);
    // The first paint counts from here to 32767 and the next goes back to 1. The event loop runs
    // before each check, so a paint set off by writing the count would already have moved it on.
    lesson.PointX = 32766;
    for (const QString& count : {u"32767"_s, u"1"_s}) {
        lesson.Refresh();
        runEventLoop();
        EXPECT_EQ(lesson.Text10.Text(), count);
    }
}

TEST_F(TextBoxLesson, TheLastTargetUsesTheHelpFileNamedBefore)
{
    selectMethod(u"ShowWhatsThis"_s);
    // The order matters: target 2 shows wab at first, but Winhlp32 once target 0 has used that
    // file.
    for (const auto& [t, file] : {std::pair{2, u"wab"_s}, {0, u"Winhlp32"_s}, {2, u"Winhlp32"_s}, {1, u"wab"_s}}) {
        lesson.runDemo(t);
        EXPECT_TRUE(shownHelp().contains(file + u".hlp のトピック 10)"_s)) << t;
    }
}

} // namespace
