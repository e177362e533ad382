// The links of labels, text boxes and picture boxes to the real worksheet process.
#include <QElapsedTimer>

#include "runtime/controls/picturebox.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/running_worksheet.h"

namespace {

using namespace testing_support;

// Topic and item are set before the mode, because setting the mode is what makes the link: it
// fails with 282 when no worksheet answers to the topic.
void link(rt::Link& control, const QString& item, int mode = rt::vbLinkManual)
{
    control.setLinkTopic(u"Excel|Sheet1"_s);
    control.setLinkItem(item);
    control.setLinkMode(mode);
}

// Members are destroyed in reverse order, so the controls and their links go before the form, and
// the worksheet process goes last.
struct Links : ::testing::Test {
    RunningWorksheet sheet;
    SquareForm form;
    rt::Label label{form, u"Label1"_s};
    rt::TextBox box{form, u"Text1"_s, -1, true};
};

TEST_F(Links, ATextComesBackExactlyAsItWasPoked)
{
    link(box, u"R3C2"_s);
    link(label, u"R3C2"_s);
    // These texts cover a line end at the very end, outer spaces, a tab, markup, a character
    // outside the 16-bit range, and no text at all.
    for (const QString& text : {u"一行目\r\n二行目\r\n"_s, u" 007\t<b>𠮷</b> "_s, QString()}) {
        box.setText(text);
        box.LinkPoke();
        label.LinkRequest();
        EXPECT_EQ(label.Caption(), text);
    }
    box.setText(u"sent"_s);
    box.LinkSend();
    // The last round of the loop left the cell empty, so an empty cell here shows that LinkSend on
    // a text box writes nothing.
    EXPECT_EQ(sheet.cell(u"R3C2"_s), QString());
}

TEST_F(Links, APictureBoxGetsTheCellsPictureOrAnImageOfItsText)
{
    rt::PictureBox from(form, u"Picture1"_s), to(form, u"Picture2"_s);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // One odd pixel in the far corner makes a cropped or rescaled copy compare unequal.
    picture.setPixelColor(299, 199, Qt::blue);
    from.setPicture(rt::Picture(picture));
    link(from, u"R1C1"_s);
    link(to, u"R1C1"_s);
    from.LinkSend();
    to.LinkRequest();
    EXPECT_TRUE(to.Picture().isEmpty());
    from.LinkPoke();
    to.LinkRequest();
    EXPECT_EQ(to.Picture().image(), picture);

    sheet.setCell(u"R1C1"_s, {});
    // An empty cell has neither picture nor text to give, and the request keeps the picture that
    // was there.
    to.LinkRequest();
    EXPECT_EQ(to.Picture().image(), picture);
    sheet.setCell(u"R1C1"_s, u"■■■"_s);
    to.LinkRequest();
    const QImage text = to.Picture().image();
    EXPECT_EQ(text.pixelColor(0, 0), Qt::white);
    EXPECT_EQ(text.pixelColor(text.rect().center()), Qt::black);
}

TEST_F(Links, OnlyAnAutomaticLinkFollowsItsItem)
{
    sheet.setCell(u"R2C2"_s, u"there"_s);
    link(label, {}, rt::vbLinkAutomatic);
    link(box, u"R1C1"_s, rt::vbLinkAutomatic);
    box.setLinkMode(rt::vbLinkManual);
    label.setLinkItem(u"R1C1"_s);
    sheet.setCell(u"R1C1"_s, u"changed"_s);
    EXPECT_TRUE(eventually([&] { return label.Caption() == u"changed"; }));

    sheet.setCell(u"R1C1"_s, u"too late"_s);
    // The item changes before the event loop can deliver the news of R1C1, so "too late" must not
    // overwrite the text of R2C2. The box was made manual before the first change and so stays
    // empty.
    label.setLinkItem(u"R2C2"_s);
    runEventLoop();
    EXPECT_EQ(label.Caption(), u"there"_s);
    EXPECT_EQ(box.Text(), QString());

    // A refused item leaves the old one followed, as the next change of R2C2 shows.
    EXPECT_EQ(errorNumberOf([&] { label.setLinkItem(u"R0C1"_s); }), 285);
    sheet.setCell(u"R2C2"_s, u"still followed"_s);
    EXPECT_TRUE(eventually([&] { return label.Caption() == u"still followed"; }));
}

TEST_F(Links, AFailedMethodChangesNothingAndKeepsTheLink)
{
    box.setText(u"mine"_s);
    EXPECT_EQ(errorNumberOf([&] { box.LinkRequest(); }), 293);
    box.setLinkTopic(u"Excel|Sheet2"_s);
    EXPECT_EQ(errorNumberOf([&] { box.setLinkMode(rt::vbLinkManual); }), 282);
    EXPECT_EQ(errorNumberOf([&] { box.setLinkMode(3); }), 380);
    EXPECT_EQ(box.LinkMode(), rt::vbLinkNone);

    link(box, u"R0C1"_s);
    EXPECT_EQ(errorNumberOf([&] { box.LinkRequest(); }), 285);
    EXPECT_EQ(errorNumberOf([&] { box.LinkPoke(); }), 285);
    EXPECT_EQ(errorNumberOf([&] { box.LinkExecute(u"[QUIT()]"_s); }), 285);
    // The same bad item does not matter to a command that the worksheet accepts; 0 stands for no
    // error.
    EXPECT_EQ(errorNumberOf([&] { box.LinkExecute(uR"([SELECT("")])"_s); }), 0);
    EXPECT_EQ(box.Text(), u"mine"_s);
    EXPECT_EQ(box.LinkMode(), rt::vbLinkManual);
}

TEST_F(Links, AKilledWorksheetEndsEveryLinkAndANewOneIsLinkedAgain)
{
    link(label, u"R1C1"_s);
    link(box, u"R1C1"_s);
    sheet.kill();
    // The poke itself finds the worksheet gone and ends the box's link at once. The label has made
    // no call and learns of it through the event loop.
    EXPECT_EQ(errorNumberOf([&] { box.LinkPoke(); }), 293);
    EXPECT_EQ(box.LinkMode(), rt::vbLinkNone);
    EXPECT_TRUE(eventually([&] { return label.LinkMode() == rt::vbLinkNone; }));
    // No worksheet has been started lately, so none is waited for.
    QElapsedTimer refusal;
    refusal.start();
    EXPECT_EQ(errorNumberOf([&] { label.setLinkMode(rt::vbLinkManual); }), 282);
    EXPECT_LT(refusal.elapsed(), rt::kPartnerTimeout.count() / 2);

    sheet.start();
    // Topic and item have outlived the old worksheet, so setting the mode is enough to link again.
    label.setLinkMode(rt::vbLinkManual);
    label.setCaption(u"again"_s);
    label.LinkPoke();
    EXPECT_EQ(sheet.cell(u"R1C1"_s), u"again"_s);
}

TEST_F(Links, AWorksheetThatHangsTimesOutAndItsLateAnswerIsDropped)
{
    sheet.setCell(u"R1C1"_s, u"late"_s);
    sheet.setCell(u"R2C1"_s, u"in time"_s);
    link(box, u"R1C1"_s);
    sheet.sendSignal(SIGSTOP);
    EXPECT_EQ(errorNumberOf([&] { box.LinkRequest(); }), 286);
    EXPECT_EQ(box.Text(), QString());

    // The worksheet now also gets to the request that timed out. Its answer, "late", must not be
    // taken for that of R2C1, nor arrive afterwards, hence the event loop before the check.
    sheet.sendSignal(SIGCONT);
    box.setLinkItem(u"R2C1"_s);
    box.LinkRequest();
    runEventLoop();
    EXPECT_EQ(box.Text(), u"in time"_s);
}

} // namespace
