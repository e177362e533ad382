// The worksheet partner: its cells, its window, and one instance at a time.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocalServer>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "partners/worksheet/cell_store.h"
#include "partners/worksheet/single_instance.h"
#include "partners/worksheet/worksheet_window.h"
#include "runtime/language/literals.h"

namespace {

TEST(Worksheet, CellsByRowAndColumnOfSheet1)
{
    worksheet::CellStore store;
    std::vector<std::pair<int, int>> changes;
    QObject::connect(&store, &worksheet::CellStore::cellChanged, [&](int r, int c) { changes.push_back({r, c}); });
    store.setCell(1, 1, u"12"_s);
    store.setCell(3, 2, u"あいう"_s);
    store.setCell(3, 2, u"あいう"_s); // no change, no signal
    store.setCell(0, 1, u"x"_s);      // outside the sheet
    store.setCell(1, worksheet::CellStore::kColumns + 1, u"x"_s);
    EXPECT_EQ(store.cell(1, 1), u"12"_s);
    EXPECT_EQ(store.cell(3, 2), u"あいう"_s);
    EXPECT_EQ(store.cell(0, 1), QString());
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 1}, {3, 2}}));
    store.setCell(1, 1, QString());
    EXPECT_EQ(store.cell(1, 1), QString());
    EXPECT_EQ(store.sheetName(), u"Sheet1"_s);
    EXPECT_EQ(worksheet::CellStore::address(3, 2), u"R3C2"_s);
}

TEST(Worksheet, WindowShowsTheSheetAsANumberedGridAndEditsTheStore)
{
    worksheet::CellStore store;
    worksheet::WorksheetWindow window(store);
    window.bringToFront();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(window.width(), screen.width() / 2, 2);
    EXPECT_NEAR(window.height(), screen.height() / 2, 2);
    QTableView* grid = window.grid();
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toInt(), 1);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Vertical).toInt(), 2);
    EXPECT_EQ(window.findChild<QTabBar*>()->tabText(0), u"Sheet1"_s);
    EXPECT_EQ(window.currentAddress(), u"R1C1"_s);

    // Typing into R2C3 goes to the store; the store's changes show in the grid.
    grid->setCurrentIndex(grid->model()->index(1, 2));
    EXPECT_EQ(window.currentAddress(), u"R2C3"_s);
    grid->edit(grid->currentIndex());
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"42"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid commits an edit from its event loop
    EXPECT_EQ(store.cell(2, 3), u"42"_s);
    store.setCell(5, 1, u"from a link"_s);
    EXPECT_EQ(grid->model()->index(4, 0).data().toString(), u"from a link"_s);
}

// The real program, twice: the second start brings the first to the front and ends. Both
// run with runtime and temporary folders of their own, so the test meets no worksheet of the
// user's. A stranger's socket of the same name in the shared temporary folder is not taken
// for a running worksheet.
TEST(Worksheet, SecondStartRaisesTheFirstAndEnds)
{
    QTemporaryDir tmp, shared;
    QLocalServer stranger;
    ASSERT_TRUE(stranger.listen(QDir(shared.path()).filePath(worksheet::SingleInstance::userKey())));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, tmp.path());
    env.insert(u"TMPDIR"_s, shared.path());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess first, second;
    for (QProcess* p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->setProgram(QString::fromUtf8(WORKSHEET_PROGRAM));
        p->setProcessChannelMode(QProcess::MergedChannels);
    }
    first.start();
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString socket = QDir(tmp.path()).filePath(worksheet::SingleInstance::userKey());
    for (int i = 0; i < 500 && !QFileInfo::exists(socket); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(QFileInfo::exists(socket));

    second.start();
    EXPECT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    QByteArray said;
    for (int i = 0; i < 40 && !said.contains("brought to the front"); ++i) {
        first.waitForReadyRead(50);
        said += first.readAll();
    }
    EXPECT_TRUE(said.contains("brought to the front")) << said.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
}

} // namespace
