// The worksheet partner: what its window does for a client, and one instance at a time.
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <csignal>

#include "runtime/graphics/png.h"
#include "tests/support/finished_program.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/running_worksheet.h"

namespace {

using namespace testing_support;
using rt::PartnerReply;

// The worksheet's parts inside the test, so that its grid can be seen.
struct WorksheetWindow : ::testing::Test {
    // The order of the members is the order of the setup: the private runtime comes before the
    // server, and the client connects last, when the server is there to be found. Both ends live
    // in this process, so the tests send with notify and then wait for the effect.
    PrivateRuntime runtime;
    worksheet::CellStore store;
    worksheet::WorksheetWindow window{store};
    worksheet::LinkServer server{store, window};
    QTableView& grid = *window.findChild<QTableView*>();
    std::unique_ptr<rt::PartnerChannel> client = rt::PartnerChannel::connect(worksheet::kServerName);
};

TEST_F(WorksheetWindow, ComesUpOnTheScreenAndScrollsToTheSelectedCell)
{
    client->notify(u"Execute"_s, {uR"([SELECT("R65536C256")])"_s});
    ASSERT_TRUE(eventually([&] { return window.isVisible(); }));
    // Cell names count from 1 and the model from 0, so R65536C256, the last cell of the sheet, is
    // index 65535, 255.
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(65535, 255));
    EXPECT_TRUE(eventually([&] { return grid.viewport()->rect().intersects(grid.visualRect(grid.currentIndex())); }));

    EXPECT_TRUE(window.screen()->geometry().contains(window.frameGeometry()));
}

TEST_F(WorksheetWindow, APokedCellComesIntoViewAndTheCursorStays)
{
    window.activate();
    client->notify(u"Poke"_s, {u"R500C40"_s, u"far"_s});
    const QModelIndex poked = grid.model()->index(499, 39);
    EXPECT_TRUE(eventually([&] { return grid.viewport()->rect().contains(grid.visualRect(poked)); }));
    // The view has scrolled to R500C40, but the cursor is still on R1C1: a poke must not move what
    // the user has selected.
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 0));
}

TEST_F(WorksheetWindow, ARequestTakesWhatIsStillBeingTyped)
{
    window.activate();
    window.select({2, 3});
    grid.edit(grid.currentIndex());
    // The keys go to the open editor and nothing commits them, so 42 reaches the store only if the
    // request closes the editor first.
    QTest::keyClicks(grid.findChild<QLineEdit*>(), u"42"_s);
    client->notify(u"Request"_s, {u"R2C3"_s});
    EXPECT_TRUE(eventually([&] { return store.cell({2, 3}).text == u"42"; }));
}

TEST_F(WorksheetWindow, ShowsAPokedPictureSmallAndKeepsItWhenNothingIsTyped)
{
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    client->notify(u"PokePicture"_s, {u"R1C1"_s, rt::toPng(picture)});
    ASSERT_TRUE(eventually([&] { return window.isVisible(); }));
    // Opening the editor on a picture and closing it untouched must not replace the picture with
    // an empty text.
    grid.edit(grid.currentIndex());
    window.finishEditing();

    const QRect cell = grid.visualRect(grid.currentIndex());
    const QImage shown = grid.viewport()->grab().toImage();
    const QColor inside = shown.pixelColor(cell.left() + 10, cell.center().y());
    EXPECT_GT(inside.red(), inside.green() + 100); // tinted, as the cell is selected
    // Five pixels below the cell the sheet is still white, so the picture of 300 by 300 was shrunk
    // to its cell and does not spill over.
    EXPECT_EQ(shown.pixelColor(cell.left() + 10, cell.bottom() + 5), Qt::white);
}

TEST(Worksheet, RefusesBadMessagesAndGoesOn)
{
    RunningWorksheet sheet;
    sheet.setCell(u"R1C1"_s, u"kept"_s);
    // A blank image in one bit per pixel makes a small PNG of 36 million pixels, so it is the
    // dimensions that must be refused, not the length of the data.
    QImage huge(6000, 6000, QImage::Format_Mono);
    huge.fill(0);
    const QByteArray cutShort = rt::toPng(huge.copy(0, 0, 200, 200)).chopped(20);
    // Rows end at 65536 and columns at 256, so 65537 and 257 are the first beyond them. 4294967297
    // is 2^32 + 1 and would become row 1 if it were cut to 32 bits. Other entries have a missing
    // argument, one of the wrong type, or a line feed after a valid name.
    const std::pair<const char*, QVariantList> messages[] = {
        {"Quit", {}},
        {"Poke", {u"R1C1"_s}},
        {"Poke", {u"R1C1"_s, 7}},
        {"Poke", {u"R65537C1"_s, u"x"_s}},
        {"Poke", {u"R1C257"_s, u"x"_s}},
        {"Poke", {u"R4294967297C1"_s, u"x"_s}},
        {"Poke", {u"R1C1\n"_s, u"x"_s}},
        {"Request", {QStringList{u"R1C1"_s}}},
        {"Advise", {u"R-1C1"_s}},
        {"PokePicture", {u"R1C1"_s, QByteArray("no picture")}},
        {"PokePicture", {u"R1C1"_s, cutShort}},
        {"PokePicture", {u"R1C1"_s, rt::toPng(huge)}},
        {"Execute", {u"[SELECT(\""_s + QString(1'000'000, u'R')}},
    };
    for (const auto& [message, arguments] : messages)
        EXPECT_EQ(sheet.client().call(QString::fromLatin1(message), arguments).outcome, PartnerReply::Refused)
            << message;
    // Most of the messages aimed at R1C1, so its text shows that a refusal changes nothing.
    EXPECT_EQ(sheet.cell(u"R1C1"_s), u"kept"_s);

    sheet.setCell(u"R2C1"_s, QString(1'000'000, u'長'));
    EXPECT_FALSE(rt::fromPng(sheet.client().call(u"RequestPicture"_s, {u"R2C1"_s}).value.toByteArray()).isNull());
}

// What the worksheet tells a lesson when it refuses, for its error box: what was refused comes
// first, cut short when it is long.
TEST(Worksheet, SaysWhyItRefuses)
{
    RunningWorksheet sheet;
    const struct {
        const char* message;
        QVariantList arguments;
        // In the last case the command is cut to 80 characters: 9 for [SELECT(" and 71 of the 1000
        // letters.
        QString reason;
    } refusals[] = {
        {"Open", {u"Sheet2"_s}, u"Sheet2 というシートはありません。"_s},
        {"Poke", {u"R0C1"_s, u"x"_s}, u"R0C1 はワークシートにないセルです。"_s},
        {"PokePicture", {u"R1C1"_s, QByteArray("no picture")}, u"ピクチャを読み取れません。"_s},
        {"Execute", {u"[RUN()]"_s}, u"[RUN()] は実行できないコマンドです。"_s},
        {"Execute",
         {u"[SELECT(\""_s + QString(1000, u'R')},
         u"[SELECT(\""_s + QString(71, u'R') + u" は実行できないコマンドです。"_s},
    };
    for (const auto& [message, arguments, reason] : refusals) {
        const PartnerReply reply = sheet.client().call(QString::fromLatin1(message), arguments);
        EXPECT_EQ(reply.outcome, PartnerReply::Refused) << message;
        EXPECT_EQ(reply.value.toString(), reason) << message;
    }
}

TEST(Worksheet, ASecondStartEndsUnlessItIsOnAnotherDisplay)
{
    RunningWorksheet first;
    first.setCell(u"R1C1"_s, u"first"_s);
    ASSERT_TRUE(endsWell(QString::fromUtf8(WORKSHEET_PROGRAM)));
    const auto late = rt::PartnerChannel::connect(worksheet::kServerName);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->call(u"Request"_s, {u"R1C1"_s}).value.toString(), u"first"_s);
    // Without the lock file a new start could take the lock, so this one has to end because the
    // first worksheet answers.
    ASSERT_TRUE(QFile::remove(rt::partnerSocketPath(worksheet::kServerName) + u".lock"_s));
    EXPECT_TRUE(endsWell(QString::fromUtf8(WORKSHEET_PROGRAM)));

    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", "elsewhere:77");
    // The worksheet is looked for by display as well as by name, so the one running here is not
    // found from another display.
    EXPECT_EQ(rt::PartnerChannel::connect(worksheet::kServerName), nullptr);
    // An unset variable reads as empty, so it is unset again rather than set to nothing.
    display.isEmpty() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", display);
}

// The first of two starts is held up after it has taken its lock and before it answers, as a loaded
// machine can hold it up for longer than anyone waits for a partner.
TEST(Worksheet, OfTwoStartedTogetherOnlyOneStays)
{
    const PrivateRuntime runtime;
    const QString socket = rt::partnerSocketPath(worksheet::kServerName);
    QProcess first, second;
    first.start(QString::fromUtf8(WORKSHEET_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    for (const QDeadlineTimer deadline(30000); !QFile::exists(socket + u".lock"_s);)
        ASSERT_FALSE(deadline.hasExpired());
    ::kill(pid_t(first.processId()), SIGSTOP);
    // If the socket already exists, the stop came too late to hold up the start, and the rest
    // would prove nothing about two starts at once.
    ASSERT_FALSE(QFile::exists(socket)) << "the first start was not held up in time";

    second.start(QString::fromUtf8(WORKSHEET_PROGRAM), {});
    // The second has to give up by itself while the first is stopped, holding the lock but not
    // answering.
    EXPECT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    ::kill(pid_t(first.processId()), SIGCONT);

    const auto client = rt::PartnerChannel::connect(worksheet::kServerName, std::chrono::seconds(30));
    ASSERT_NE(client, nullptr);
    // An answered call shows that the first went on to serve after its pause, rather than ending
    // as well.
    EXPECT_EQ(client->call(u"Activate"_s).outcome, PartnerReply::Answered);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
    second.kill();
    second.waitForFinished();
}

} // namespace
