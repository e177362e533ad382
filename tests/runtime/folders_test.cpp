// The directory, file and drive list boxes on a small folder with awkward names in it.
#include <QAbstractItemView>
#include <QComboBox>
#include <unistd.h>

#include "runtime/controls/dirlistbox.h"
#include "runtime/controls/drivelistbox.h"
#include "runtime/controls/filelistbox.h"
#include "runtime/language/folders.h"
#include "tests/support/current_folder.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Reads the rows from `from` to the end of the list; a start at or beyond ListCount() gives an
// empty result. The tests pass `current + 1` to leave out the way down from the root and get the
// subfolders alone.
QStringList itemsOf(const rt::ListControl& list, int from = 0)
{
    QStringList items;
    for (int i = from; i < list.ListCount(); ++i)
        items << list.List(i);
    return items;
}

struct FolderLists : ::testing::Test {
    // Declared first, so it exists before the list boxes are built and outlives them. The names
    // try a line break, bytes that are not valid UTF-8, capitals among small letters, and a
    // leading dot, which keeps an entry out of both lists.
    CurrentFolder folder{"b.txt", "A.txt", "C\nD", "e\xff", ".hidden", "Zoo/", "empty/", "sub\xfe/inner/", ".git/"};
    // The position of the current folder in the directory list.
    const int current = int(std::distance(folder.path.begin(), folder.path.end())) - 1;
    MessageBoxes boxes;
    SquareForm form;
    rt::DirListBox dirs{form, u"Dir1"_s};
    rt::FileListBox files{form, u"File1"_s};
    int clicks = 0;

    void SetUp() override
    {
        // A link to itself can never be resolved, yet it has to appear among the files. The link
        // to "." leads to a folder and belongs with the subfolders.
        fs::create_symlink("knot", "knot");
        fs::create_symlink(".", "here");
        // The links were made after the boxes were constructed, so both lists have to be read
        // again.
        dirs.Refresh();
        files.Refresh();
        dirs.Move(0, 0, 50, 20);
        files.Move(50, 0, 50, 100);
        // Both boxes count into the same variable, so a test sees the sum of their clicks.
        dirs.Click = files.Click = [this] { ++clicks; };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QAbstractItemView& dirView() { return *qobject_cast<QAbstractItemView*>(dirs.widget()); }
    // The item is scrolled into view first, as a pixel outside the viewport would hit something
    // else. visualRect() is in viewport coordinates, while the event goes to the form's window,
    // hence the mapping.
    void doubleClick(int position)
    {
        const QModelIndex item = dirView().model()->index(position, 0);
        dirView().scrollTo(item);
        const QPoint pixel = dirView().viewport()->mapTo(&form, dirView().visualRect(item).center());
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, pixel);
    }
};

// The order ignores case: "A.txt", "b.txt", "C\nD". A byte that cannot be decoded shows as U+FFFD,
// and the line break stays in the item.
const QStringList kFiles{u"A.txt"_s, u"b.txt"_s, u"C\nD"_s, u"e\uFFFD"_s, u"knot"_s};
// "Zoo" comes last, although a comparison by character code would put its capital first.
const QStringList kSubfolders{u"empty"_s, u"here"_s, u"sub\uFFFD"_s, u"Zoo"_s};

} // namespace

// The rows run from the root down to the current folder, one for each part of the path, and then
// come its subfolders. For /tmp/x the parts are "/", "tmp" and "x", so `current` is 2 and the
// subfolders start at row 3.
TEST_F(FolderLists, ListByNameWithTheCurrentFolderInView)
{
    EXPECT_EQ(itemsOf(files), kFiles);
    EXPECT_EQ(dirs.List(0), u"/"_s);
    EXPECT_EQ(dirs.List(current), QString::fromStdString(folder.path.filename()));
    EXPECT_EQ(itemsOf(dirs, current + 1), kSubfolders);
    EXPECT_EQ(dirView().currentIndex().row(), current);
    EXPECT_TRUE(dirView().viewport()->rect().contains(dirView().visualRect(dirView().currentIndex()).center()));
}

// The two left clicks count, one on the first file and one on the empty space under the last. The
// right click and the Refresh add nothing, which leaves 2.
TEST_F(FolderLists, AClickOnAnItemOrBelowThemIsOneClickAndRefreshIsNone)
{
    clickAt(form, 75, 2);
    clickAt(form, 75, 90);
    clickAt(form, 75, 90, Qt::RightButton);
    fs::remove("b.txt");
    files.Refresh();
    // With "b.txt" gone, the third name has moved up to row 1.
    EXPECT_EQ(files.List(1), kFiles[2]);
    EXPECT_EQ(clicks, 2);
}

TEST_F(FolderLists, ADoubleClickOpensAFolderEvenIfItsFirstClickStartsADrag)
{
    dirs.Click = [this] { dirs.Drag(); };
    doubleClick(current + 3);
    // `current` keeps its first value while the list grows by a level: row current + 1 is now the
    // opened folder, and its own subfolder follows.
    EXPECT_EQ(itemsOf(dirs, current + 1), (QStringList{u"sub\uFFFD"_s, u"inner"_s}));
    EXPECT_FALSE(dragging(form));
    // A double click on a row of the way down goes back up to it, so the four subfolders are
    // listed again and "here" is at current + 2.
    doubleClick(current);
    doubleClick(current + 2); // the link to the folder itself
    dirs.Refresh();
    EXPECT_EQ(itemsOf(dirs, current + 1), QStringList{u"here"_s} + kSubfolders);
    EXPECT_EQ(fs::current_path(), folder.path);
}

TEST_F(FolderLists, AFolderThatHasGoneOrIsClosedIsAnErrorAndTheListStays)
{
    fs::remove("empty");
    doubleClick(current + 1);
    EXPECT_TRUE(boxes.lastIsError(76));

    fs::permissions("Zoo", fs::perms::none);
    const uid_t user = geteuid();
    // An ordinary user keeps its own id here; only root changes to another one for the double
    // click.
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0); // nothing is closed to root
    doubleClick(current + 4);
    ASSERT_EQ(seteuid(user), 0);
    // The rights must be back before remove_all(), which has to open the folder to delete it.
    fs::permissions("Zoo", fs::perms::owner_all);
    EXPECT_TRUE(boxes.lastIsError(70));

    fs::remove_all(folder.path);
    EXPECT_EQ(errorNumberOf([&] { dirs.Refresh(); }), 76);
    EXPECT_EQ(errorNumberOf([&] { files.Refresh(); }), 76);
    // The list still names "empty", deleted at the start of the test: a Refresh that fails
    // replaces nothing.
    EXPECT_EQ(itemsOf(dirs, current + 1), kSubfolders);
    EXPECT_EQ(itemsOf(files), kFiles);
}

TEST_F(FolderLists, AFirstFolderThatCannotBeReadStillShowsTheWayUp)
{
    // With the execute right alone a folder can be passed through but not listed.
    fs::permissions(folder.path, fs::perms::owner_exec);
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    rt::DirListBox closed{form, u"Dir2"_s};
    // The error is kept and compared later, so that the user and the rights are restored first.
    const int error = errorNumberOf([&] { closed.Refresh(); });
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder.path, fs::perms::owner_all);
    EXPECT_EQ(error, 70);
    // Rows 0 to `current` are there, with no subfolder after them.
    EXPECT_EQ(closed.ListCount(), current + 1);
    EXPECT_EQ(closed.List(current), QString::fromStdString(folder.path.filename()));
}

TEST(Drives, AreTheUsersVolumesAndTheInnermostHoldsAFolder)
{
    // Neither the file system nor the start of the path decides alone: vfat is a drive under
    // /run/media but not at /boot/efi, and /bootleg is not taken for something inside /boot.
    const std::tuple<QString, QByteArray, bool> volumes[] = {
        {u"/"_s, "overlay", true},
        {u"/home"_s, "ext4", true},
        {u"/run/media/a/USB"_s, "vfat", true},
        {u"/bootleg"_s, "nfs4", true},
        {u"/boot/efi"_s, "vfat", false},
        {u"/tmp"_s, "tmpfs", false},
        {u"/run/user/1000/gvfs"_s, "fuse.gvfsd-fuse", false},
    };
    for (const auto& [mountPoint, fileSystem, drive] : volumes)
        EXPECT_EQ(rt::isDrive(mountPoint, fileSystem), drive) << mountPoint.toStdString();

    // The result is an index into this list. A mount point holds a path only at a whole folder
    // name: "usb2" is not inside "usb" and falls to /home, and "homework" is not inside "home" and
    // falls to the root.
    const QStringList mountPoints{u"/"_s, u"/home"_s, u"/home/a/usb"_s};
    EXPECT_EQ(rt::driveHolding(u"/home/a/usb"_s, mountPoints), 2);
    EXPECT_EQ(rt::driveHolding(u"/home/a/usb2"_s, mountPoints), 1);
    EXPECT_EQ(rt::driveHolding(u"/homework"_s, mountPoints), 0);

    SquareForm form;
    rt::DriveListBox list(form, u"Drive1"_s);
    list.Refresh();
    EXPECT_EQ(list.List(0), u"/"_s);
    EXPECT_FALSE(qobject_cast<QComboBox*>(list.widget())->currentText().isEmpty());
}
