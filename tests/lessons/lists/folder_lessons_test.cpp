// Where the DirListBox, DriveListBox and FileListBox lessons depart from the framework.
#include <QAbstractItemView>
#include <QComboBox>
#include <unistd.h>

#include "lessons/lists/dirlistbox_lesson.h"
#include "lessons/lists/drivelistbox_lesson.h"
#include "lessons/lists/filelistbox_lesson.h"
#include "tests/support/current_folder.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

struct SmallFolder {
    CurrentFolder folder{"a.txt", "sub/"};
};

// The order of the two bases matters: C++ builds them from left to right. With StartedLesson
// first, the lists would be filled from whatever folder the test run happens to be in.
template <class Lesson>
struct InSmallFolder : SmallFolder, StartedLesson<Lesson> {
};

using DirListBoxLesson = InSmallFolder<lessons::DirListBoxLesson>;
using DriveListBoxLesson = InSmallFolder<lessons::DriveListBoxLesson>;
using FileListBoxLesson = InSmallFolder<lessons::FileListBoxLesson>;

} // namespace

TEST_F(DirListBoxLesson, MoveResetsSideBySideAndTheNextMethodStacksAgain)
{
    selectMethod(u"Move"_s);
    selectUsage(4);
    click(lesson.Dir20[0]);
    EXPECT_EQ(boxOf(lesson.Dir20[0]), (fw::Box{460, 250, 80, 70}));
    // Choosing another method is enough to undo what Move did. The list goes from 80 by 70 beside
    // its neighbours to the stacked 250 by 60, without a press of the reset button.
    selectMethod(u"Refresh"_s);
    EXPECT_EQ(boxOf(lesson.Dir20[0]), (fw::Box{370, 270, 250, 60}));
    // Stacked lists need more room, so the panel's text box must end above the first of them.
    EXPECT_LT(lesson.panel.Text1.Top() + lesson.panel.Text1.Height(), lesson.Dir10.Top());
}

TEST_F(DirListBoxLesson, OLEDragMakesTheListsDropTargetsForGood)
{
    EXPECT_FALSE(lesson.Dir10.widget()->acceptDrops());
    selectMethod(u"OLEDrag"_s);
    click(lesson.Dir20[1]);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"Dir20(1) でOLEStartDragイベントが発生。"_s);
    // Command101 resets the lesson elsewhere, but the readiness to take drops stays on after it.
    // The check at the start of the test shows that it was off before OLEDrag was chosen.
    click(lesson.Command101);
    EXPECT_TRUE(lesson.Dir10.widget()->acceptDrops());
}

TEST_F(DriveListBoxLesson, RunsFromTheLabelsOnlyAndNeverSetsAHeight)
{
    // The height is read from the running control and reused in the expected boxes, because a
    // combo box takes its height from font and style.
    const float height = lesson.Drive10.Height();
    EXPECT_EQ(drawnColour(lesson, 510, 250 + height / 2), rt::toQColor(0x8080FF));
    selectMethod(u"Move"_s);
    // A height of -5 would be refused if it were used. The list still moves to 20, 10 with width
    // 100, keeps its own height and brings no error box.
    lesson.panel.Text4.setText(u"-5"_s);
    click(lesson.Label50);
    EXPECT_EQ(boxOf(lesson.Drive20[0]), (fw::Box{20, 10, 100, height}));
    EXPECT_TRUE(boxes.shown.empty());

    // A click on the list itself opens its popup, which then holds the keyboard, so Return goes to
    // the popup's view. The unchanged position afterwards shows that this did not run Move.
    click(lesson.Drive10);
    QTest::keyClick(qobject_cast<QComboBox*>(lesson.Drive10.widget())->view(), Qt::Key_Return);
    EXPECT_EQ(boxOf(lesson.Drive10), (fw::Box{370, 250, 80, height}));

    for (const QString& method : methodNames(lesson))
        EXPECT_FALSE(shownLines(lesson, method).join(u' ').contains(u"各コントロールか"_s));
    EXPECT_EQ(boxOf(lesson.Drive20[1]), (fw::Box{410, 250, 200, height})); // ZOrder came last
}

TEST_F(DriveListBoxLesson, RefreshShowsItsColourAlsoOnTheListThatHasTheFocus)
{
    selectMethod(u"Refresh"_s);
    lesson.Drive20[0].SetFocus();
    // Focus arrives through the event loop. Without the wait, the colour could be sampled on a
    // list that is not focused yet, and the test would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return lesson.Drive20[0].widget()->hasFocus(); }));
    click(lesson.Label50);
    EXPECT_EQ(drawnColour(lesson, 510, 250 + lesson.Drive10.Height() / 2), rt::toQColor(0x0000C0));
}

TEST_F(FileListBoxLesson, RefreshShowsANewFileOnlyWhenUsed)
{
    // The temporary stream creates an empty file and closes it at the end of the statement. The
    // lesson has already read the folder, so its lists still hold a.txt alone.
    std::ofstream{"new.txt"};
    selectMethod(u"Refresh"_s);
    click(lesson.File10);
    selectUsage(2);
    click(lesson.File20[0]);
    EXPECT_EQ(lesson.panel.Text2.Text(), u"2000"_s);
    // Sorted after a.txt, the new file lands at index 1. The second usage leaves its own list at
    // one entry, although the file exists by then.
    EXPECT_EQ(lesson.File10.List(1), u"new.txt"_s);
    EXPECT_EQ(lesson.File20[0].ListCount(), 1);
}

TEST(FolderLessons, OpenAfterOneErrorBoxWhenTheirFolderHasGone)
{
    const CurrentFolder folder{};
    std::filesystem::remove(folder.path);
    // The lesson is built before the box collector, as it is the argument, so the count covers
    // what Show reports. The explanation must appear even after the error.
    const auto start = [](fw::LessonWindow&& lesson, std::size_t errors) {
        MessageBoxes boxes;
        lesson.Show();
        EXPECT_EQ(boxes.shown.size(), errors);
        // With no error expected there is no last box to look at, so the first half of the
        // condition has to come first.
        EXPECT_TRUE(errors == 0 || boxes.lastIsError(76));
        EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[Drag"_s));
    };
    start(lessons::DirListBoxLesson(), 1);
    start(lessons::FileListBoxLesson(), 1);
    start(lessons::DriveListBoxLesson(), 0);
}

TEST(FolderLessons, OpenAfterOneErrorBoxWithTheWayUpInEveryListWhenTheirFolderIsClosed)
{
    const CurrentFolder folder{"closed/", "open/"};
    std::filesystem::current_path("closed");
    // The list holds one entry for each part of the path, root included, then the closed folder.
    // For /tmp/x that is 3 parts plus 1, so depth is 4 and "closed" stands at index 3.
    const int depth = int(std::distance(folder.path.begin(), folder.path.end())) + 1;
    const auto start = [](fw::LessonWindow& lesson) {
        MessageBoxes boxes;
        std::filesystem::permissions(".", std::filesystem::perms::none);
        const uid_t user = geteuid();
        // Changing just the effective user leaves the way back to root open for the second call.
        // For an ordinary user both calls set the id that is already in force.
        EXPECT_EQ(seteuid(user == 0 ? 65534 : user), 0); // nothing is closed to root
        lesson.Show();
        EXPECT_EQ(seteuid(user), 0);
        std::filesystem::permissions(".", std::filesystem::perms::owner_all);
        // Three lists meet the same closed folder, yet the user gets a single box.
        EXPECT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.lastIsError(70));
    };
    lessons::DirListBoxLesson dirs;
    start(dirs);
    for (const rt::DirListBox* list : {&dirs.Dir10, &dirs.Dir20[0], &dirs.Dir20[1]}) {
        EXPECT_EQ(list->ListCount(), depth) << list->fullName().toStdString();
        EXPECT_EQ(list->List(depth - 1), u"closed"_s);
    }
    lessons::FileListBoxLesson files;
    start(files);

    // The way up leads out, in the last list as in the first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dirs));
    auto* view = qobject_cast<QAbstractItemView*>(dirs.Dir20[1].widget());
    const QModelIndex parent = view->model()->index(depth - 2, 0);
    // An item scrolled out of view has a rectangle outside the viewport, and a click there would
    // miss it. The position is then mapped to the window, because that is where the event is sent.
    view->scrollTo(parent);
    QTest::mouseDClick(dirs.windowHandle(), Qt::LeftButton, {},
                       view->viewport()->mapTo(&dirs, view->visualRect(parent).center()));
    // After the move up, the path takes indexes 0 to depth - 2 and its subfolders follow in order:
    // "closed" at depth - 1, "open" at depth.
    EXPECT_EQ(dirs.Dir20[1].List(depth), u"open"_s);
}
