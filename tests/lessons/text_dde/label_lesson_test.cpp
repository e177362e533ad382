// The Label lesson, and with it the framework's link lesson.
#include "lessons/text_dde/label_lesson.h"

#include "tests/lessons/text_dde/linked_lesson.h"

namespace {

using namespace testing_support;
using LabelLesson = LinkedLesson<lessons::LabelLesson>;

TEST_F(LabelLesson, ALinkMethodWarnsUntilExcelIsStartedAndAgainOnceItHasGone)
{
    // Chosen before the link method, whose usages after the first have no caption. The second
    // stays selected all the same, which the checks below confirm.
    selectUsage(2);
    selectMethod(u"LinkPoke"_s);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(u"[Excel]を起動する必要があります。\n\n"));
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[LinkPoke"));
    EXPECT_EQ(usageCaptions(), (QStringList{u"基本"_s, {}, {}, {}}));
    EXPECT_EQ(lesson.SelectedUsage(), 2);
    // The warning does not prevent a click, so without a partner the method itself has to report
    // 293.
    click(lesson.Label10);
    EXPECT_TRUE(boxes.lastIsError(293));
    selectMethod(u"LinkExecute"_s);
    click(lesson.Label20[0]);
    EXPECT_TRUE(boxes.lastIsError(293));

    startExcel();
    // A second press while the program is running must not start another one; the count stays at
    // 1.
    startExcel();
    EXPECT_TRUE(started(1));
    // Here the partner vanishes without the lesson being told. The next link method must notice
    // this and warn again.
    killAndReplaceWorksheet();
    selectMethod(u"LinkRequest"_s);
    EXPECT_EQ(boxes.shown.size(), 1u);

    startExcel();
    EXPECT_TRUE(started(2));
    // Reading a new value proves that the links reach the replacement sheet and not the one that
    // has gone.
    sheet.setCell(u"R1C1"_s, u"新しいシート"_s);
    click(lesson.Label20[1]);
    EXPECT_EQ(lesson.Label20[1].Caption(), u"新しいシート"_s);
}

TEST_F(LabelLesson, EachTargetKeepsTheCellOfItsOwnLinkExecute)
{
    startExcel();
    const QImage icon = lesson.Picture50.Picture().image();
    selectMethod(u"LinkExecute"_s);
    typeCell(u"3"_s, u"2"_s);
    click(lesson.Label20[0]);
    EXPECT_EQ(lesson.panel.Text7.Text(), u"R3C2"_s);
    selectUsage(2);
    // Under the second usage this cell is not taken over: Label10 pokes into R1C1 below, not into
    // R9C9.
    typeCell(u"9"_s, u"9"_s);
    click(lesson.Label10);

    selectMethod(u"LinkPoke"_s);
    click(lesson.Label20[0]);
    click(lesson.Label10);
    EXPECT_EQ(sheet.cell(u"R3C2"_s), u"Label20(0)"_s);
    EXPECT_EQ(sheet.cell(u"R1C1"_s), u"Label10"_s);
    // The picture is updated through the link some time after the poke, so it is polled.
    EXPECT_TRUE(eventually([&] { return lesson.Picture50.Picture().image() != icon; }));

    selectMethod(u"LinkRequest"_s);
    click(lesson.Label20[1]);
    selectMethod(u"LinkSend"_s);
    click(lesson.Label10);
    // The item shown here is not the cell of the clicked label: Label10 pokes into R1C1, yet its
    // send gives R3C2, and the next one gives R1C1.
    EXPECT_EQ(lesson.Picture50.LinkItem(), u"R3C2"_s);
    click(lesson.Label20[0]);
    EXPECT_EQ(lesson.Picture50.LinkItem(), u"R1C1"_s);
    EXPECT_EQ(lesson.Label20[1].Caption(), u"Label10"_s);
    // The reset gives the label its own name back, after the request had filled it with the text
    // of R1C1.
    click(lesson.Command101);
    EXPECT_EQ(lesson.Label20[1].Caption(), u"Label20(1)"_s);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LabelLesson, ABadCellIsReportedAndChangesNothing)
{
    startExcel();
    selectMethod(u"OLEDrag"_s);
    // The text is carried into the link panel as the column, so the cell starts as R1C7, and
    // taking it over raises no error.
    lesson.panel.Text2.setText(u"7"_s);
    selectMethod(u"LinkExecute"_s);
    EXPECT_TRUE(boxes.shown.empty());

    // The three rows fail at different stages: 0 is a number but names no cell, so the partner
    // refuses it; 三 is not read as a number; 40000 exceeds 32767.
    const std::pair<QString, QString> boxFor[] = {
        {u"0"_s, u"実行時エラー '285':\n\n相手のアプリケーションは、DDE のメソッドまたは操作を実行できません。\n\n"
                 u"R0C1 はワークシートにないセルです。"_s},
        {u"三"_s, u"実行時エラー '13':\n\n型が一致しません。"_s},
        {u"40000"_s, u"実行時エラー '6':\n\nオーバーフローしました。"_s},
    };
    for (const auto& [row, box] : boxFor) {
        typeCell(row, u"1"_s);
        click(lesson.Label10);
        // This must stop the test, since asking an empty list for its last box is undefined.
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().text, box);
        EXPECT_EQ(boxes.shown.back().icon, rt::MsgIcon::Critical);
        // The panel keeps the last good cell, and the label keeps its link to R1C1, so a failure
        // leaves both as they were.
        EXPECT_EQ(lesson.panel.Text7.Text(), u"R1C7"_s);
        EXPECT_EQ(lesson.Label10.LinkItem(), u"R1C1"_s);
    }
}

} // namespace
