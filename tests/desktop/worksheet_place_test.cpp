// Where the worksheet comes up beside a lesson that starts it, on a real screen with a window
// manager: clear of what the learner reads and clicks, also when a link command brings it forward.
#include <QTableView>
#include <QWindow>
#include <gtest/gtest.h>

#include "framework/link_lesson.h"
#include "partners/worksheet/link_server.h"
#include "tests/support/all_lessons.h"
#include "tests/support/finished_program.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/private_runtime.h"

using namespace testing_support;

namespace {

std::vector<DeclaredLesson> lessonsNamed(const QStringList& programs)
{
    std::vector<DeclaredLesson> found;
    for (const DeclaredLesson& lesson : allLessons())
        if (programs.contains(QString::fromLatin1(lesson.program)))
            found.push_back(lesson);
    EXPECT_EQ(found.size(), std::size_t(programs.size()));
    return found;
}

QRect onScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// The controls that a lesson shows on the screen. The method list counts by its options: a wide
// one has room beside them.
std::vector<const rt::Control*> shownControls(const fw::LessonWindow& lesson)
{
    std::vector<const rt::Control*> shown;
    for (const rt::Container* container : std::initializer_list<const rt::Container*>{&lesson, &lesson.Frame1})
        for (const rt::Control* control : container->controls()) {
            const QWidget* widget = control->widget();
            if (control != &lesson.Frame1 && widget && widget->isVisible() && testing_support::onScreen(*control))
                shown.push_back(control);
        }
    return shown;
}

class WorksheetPlace : public ::testing::TestWithParam<DeclaredLesson> {
protected:
    void SetUp() override
    {
        lesson->Show();
        lesson->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lesson.get()));
        window.activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // Until the window manager has framed the worksheet and it stands still.
    void settle()
    {
        QRect last;
        ASSERT_TRUE(eventually([&] {
            const QRect now = window.frameGeometry();
            const bool framed = !window.windowHandle()->frameMargins().isNull();
            return framed && std::exchange(last, now) == now;
        }));
    }

    void expectClear(const char* when)
    {
        const QRect sheet = window.frameGeometry();
        for (const rt::Control* control : shownControls(*lesson))
            EXPECT_FALSE(sheet.intersects(onScreen(*control->widget())))
                << when << ": " << control->fullName().toStdString();
        // What a learner needs from the worksheet: the cursor and the cells beside and under it.
        QTableView& grid = *window.findChild<QTableView*>();
        EXPECT_GE(grid.viewport()->width(), 2 * worksheet::kCellSize.width()) << when;
        EXPECT_GE(grid.viewport()->height(), 5 * worksheet::kCellSize.height()) << when;
    }

    MessageBoxes boxes;
    PrivateRuntime runtime;
    std::unique_ptr<fw::LessonWindow> lesson = GetParam().make();
    worksheet::CellStore store;
    worksheet::WorksheetWindow window{store};
    worksheet::LinkServer server{store, window};
};

// The lessons that start the worksheet: with "Excelの起動", or under Refresh.
INSTANTIATE_TEST_SUITE_P(Suite, WorksheetPlace,
                         ::testing::ValuesIn(lessonsNamed({u"labellesson"_s, u"textboxlesson"_s, u"pictureboxlesson"_s,
                                                           u"imagelesson"_s, u"hscrollbarlesson"_s,
                                                           u"vscrollbarlesson"_s, u"formlesson"_s})));

TEST_P(WorksheetPlace, LeavesThePanelsAndTheExitButtonInSight)
{
    expectClear("at the start");

    if (auto* linked = dynamic_cast<fw::LinkLesson*>(lesson.get())) {
        linked->ShowLinkPanel();
        expectClear("with the link panel");
    }
    if (methodNames(*lesson).contains(u"Refresh"_s)) {
        methodOption(*lesson, u"Refresh"_s).setValue(true);
        expectClear("under Refresh");
    }
}

using LinkCommands = WorksheetPlace;
INSTANTIATE_TEST_SUITE_P(Label, LinkCommands, ::testing::ValuesIn(lessonsNamed({u"labellesson"_s})));

TEST_P(LinkCommands, BringTheWorksheetForwardInItsPlace)
{
    const QRect place = window.frameGeometry();
    const auto client = rt::PartnerChannel::connect(worksheet::kServerName);
    ASSERT_NE(client, nullptr);
    lesson->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lesson.get()));

    client->notify(u"Execute"_s, {uR"([SELECT("R3C12")])"_s});
    client->notify(u"Poke"_s, {u"R3C12"_s, u"poked"_s});
    ASSERT_TRUE(eventually([&] { return store.cell({3, 12}).text == u"poked"; }));
    settle();
    EXPECT_EQ(window.frameGeometry(), place);

    window.showMinimized();
    ASSERT_TRUE(eventually([&] { return window.isMinimized(); }));
    client->notify(u"Poke"_s, {u"R4C12"_s, u"again"_s});
    ASSERT_TRUE(eventually([&] { return window.isVisible() && !window.isMinimized(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_EQ(window.frameGeometry(), place);
    expectClear("after a link command");
}

// The learner's first drag, once the window manager has framed the worksheet, is the learner's.
TEST_P(LinkCommands, StayWhereTheLearnerDragsTheWorksheet)
{
    const QRect place = window.frameGeometry();
    const QPoint titleBar = place.topLeft() + QPoint(place.width() / 2, window.geometry().top() - place.top()) / 2;
    const QPoint by(-150, 100);
    const auto xdotool = [](const QString& commands) { ASSERT_TRUE(endsWell(u"xdotool"_s, commands.split(u' '))); };
    xdotool(u"mousemove %1 %2 mousedown 1"_s.arg(titleBar.x()).arg(titleBar.y()));
    for (int step = 1; step <= 5; ++step) {
        const QPoint at = titleBar + by * step / 5;
        xdotool(u"mousemove %1 %2"_s.arg(at.x()).arg(at.y()));
        QTest::qWait(30); // as a hand moves
    }
    xdotool(u"mouseup 1"_s);
    ASSERT_TRUE(eventually([&] { return window.frameGeometry().topLeft() == place.topLeft() + by; }))
        << ::testing::PrintToString(window.frameGeometry());
    settle();
    EXPECT_EQ(window.frameGeometry(), place.translated(by));
}

} // namespace
