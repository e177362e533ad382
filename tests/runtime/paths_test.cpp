// The path service: Windows paths of the lessons onto the mapped folder, and nowhere else.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "runtime/language/paths.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/sample_drive.h"

using testing_support::errorNumberOf;
using testing_support::SampleDrive;

namespace {

// A drive with a picture, a folder of its own, links that stay inside and links that lead
// out to a folder beside it.
struct MappedDrive : ::testing::Test {
    QTemporaryDir outside;
    SampleDrive drive;

    MappedDrive()
    {
        drive.addFile(u"rumo_file12/OLEFL10.bmp"_s, "BM");
        drive.addFile(u"Program Files/Office/Excel"_s, "");
        QFile secret(outside.filePath(u"secret.txt"_s));
        EXPECT_TRUE(secret.open(QIODevice::WriteOnly));
        const QDir root(drive.root());
        // The first argument is the target and the second the link. `out` and `secret.txt` lead to
        // the folder outside, `pictures` to a folder inside.
        QFile::link(outside.path(), root.filePath(u"out"_s));
        QFile::link(outside.filePath(u"secret.txt"_s), root.filePath(u"secret.txt"_s));
        QFile::link(root.filePath(u"rumo_file12"_s), root.filePath(u"pictures"_s));
        // No `gone` is ever made, so this link has no target. It is refused all the same, although
        // its text points inside the drive.
        QFile::link(root.filePath(u"gone"_s), root.filePath(u"dangling"_s));
    }
};

TEST_F(MappedDrive, MapsInsideTheFolderAndRefusesTheRest)
{
    struct Case {
        const char16_t* windowsPath;
        const char16_t* local; // relative to the drive's folder; null: refused
    };
    const Case cases[] = {
        {u"C:\\rumo_file12\\OLEFL10.bmp", u"rumo_file12/OLEFL10.bmp"},
        {u"c:\\rumo_file12\\OLEFL10.bmp", u"rumo_file12/OLEFL10.bmp"}, // the drive letter in any case
        {u"C:\\rumo_file12\\olefl10.bmp", u"rumo_file12/olefl10.bmp"}, // names as written: no such file
        {u"C:¥rumo_file12¥OLEFL10.bmp", u"rumo_file12/OLEFL10.bmp"},
        {u"C:/rumo_file12//./OLEFL10.bmp", u"rumo_file12/OLEFL10.bmp"},
        {u"C:\\Program Files\\Office\\Excel", u"Program Files/Office/Excel"},
        {u"C:\\rumo_file12\\..\\rumo_file12\\OLEFL10.bmp", u"rumo_file12/OLEFL10.bmp"},
        {u"C:\\pictures\\OLEFL10.bmp", u"pictures/OLEFL10.bmp"}, // a link that stays inside
        {u"C:\\rumo_file12\\new.ole", u"rumo_file12/new.ole"},   // not there yet
        {u"C:\\", u""},
        {u"C:\\..\\secret.txt", nullptr}, // above the root
        {u"C:\\rumo_file12\\..\\..\\x", nullptr},
        {u"C:\\out\\secret.txt", nullptr}, // a link to a folder outside
        {u"C:\\out\\new.txt", nullptr},
        {u"C:\\secret.txt", nullptr}, // a link to a file outside
        {u"C:\\dangling", nullptr},
        {u"D:\\rumo_file12\\OLEFL10.bmp", nullptr}, // no folder for D:
        {u"\\rumo_file12\\OLEFL10.bmp", nullptr},   // no drive
        {u"rumo_file12\\OLEFL10.bmp", nullptr},
        {u"C:\\rumo_file12\\OLEFL10.bmp:stream", nullptr}, // not a Windows name
        {u"C:\\rumo_file12\\OLE*.bmp", nullptr},
        {u"", nullptr},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf16(c.windowsPath);
        SCOPED_TRACE(path.toStdString());
        const std::optional<QString> local = rt::localPath(path);
        if (!c.local) {
            EXPECT_FALSE(local.has_value()) << local.value_or(QString()).toStdString();
            // A refused path has no value to compare, so the loop goes on before the result is
            // dereferenced.
            continue;
        }
        ASSERT_TRUE(local.has_value());
        const QString expected = QString::fromUtf16(c.local);
        // An empty expectation stands for the drive's own folder: `C:\` must give exactly the
        // root.
        EXPECT_EQ(*local, expected.isEmpty() ? drive.root() : drive.local(expected));
    }
}

// A refused path becomes an empty file name, which cannot be opened. Refused, missing and empty
// files therefore all read as an empty array, and a test that needs to tell them apart must ask
// `localPath` itself.
QByteArray contentsOf(const QString& windowsPath)
{
    QFile file(rt::localPath(windowsPath).value_or(QString()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MappedDrive, WritesNothingOutsideTheDriveAndMakesNoFolder)
{
    // Error 76 covers paths that are refused, a parent folder that does not exist and the bare
    // root. A folder in the place of the file, as below, is error 70 instead.
    for (const QString& path : {u"C:\\out\\new.txt"_s, u"C:\\secret.txt"_s, u"C:\\..\\x"_s, u"C:\\dangling"_s,
                                u"C:\\none\\x"_s, u"C:\\"_s, u"D:\\x"_s})
        EXPECT_EQ(errorNumberOf([&] { rt::replaceFile(path, "x"); }), 76) << path.toStdString();
    EXPECT_EQ(errorNumberOf([] { rt::replaceFile(u"C:\\rumo_file12"_s, "x"); }), 70);
    // The error numbers alone would not show a write that went through a link before failing. The
    // folder outside must still hold its one file, and that file must still be empty.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{u"secret.txt"_s});
    EXPECT_EQ(QFileInfo(outside.filePath(u"secret.txt"_s)).size(), 0);
}

TEST_F(MappedDrive, AWriteThatFailsMidwayLeavesTheOldFileWhole)
{
    const QString path = u"C:\\rumo_file12\\OLEFL10.bmp"_s;
    // Both sizes exceed the limit of 1000 bytes set below. The smaller one can fail as late as the
    // flush, the larger one already while writing, and both must be noticed.
    for (int size : {2000, 200000}) { // within the write buffer, and beyond it
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again afterwards.
        const rlimit tight{1000, usual.rlim_max};
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the code can report.
        const auto handler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const int error = errorNumberOf([&] { rt::replaceFile(path, QByteArray(size, 'x')); });
        // The limit is lifted before the expectations, so that reading back and any test output
        // run under the usual conditions.
        setrlimit(RLIMIT_FSIZE, &usual);
        signal(SIGXFSZ, handler);
        EXPECT_EQ(error, 61) << size;
        EXPECT_EQ(contentsOf(path), "BM");
    }
    // Hidden files are counted too, so a temporary file left beside the picture by the failed
    // write would make this 2.
    EXPECT_EQ(QDir(drive.local(u"rumo_file12"_s)).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(DriveWithoutSetting, IsTheProjectsDataUnderWhatTheUserWrote)
{
    const QString usersData = qEnvironmentVariable("XDG_DATA_HOME"); // the test program's own
    const QString picture = u"C:\\rumo_file12\\OLEF10.bmp"_s;
    const QString shipped = QString::fromUtf8(LESSONS_DATA_DIR "/rumo_file12/OLEF10.bmp");
    // As long as the user has written nothing, the path leads straight to the shipped file.
    EXPECT_EQ(rt::localPath(picture), shipped);

    rt::replaceFile(picture, "mine");
    rt::replaceFile(u"C:\\new.bmp"_s, "new");
    EXPECT_EQ(contentsOf(picture), "mine");
    EXPECT_TRUE(rt::localPath(picture)->startsWith(usersData));
    // Had the write gone to the shipped file, it would now hold the 4 bytes of "mine".
    EXPECT_GT(QFileInfo(shipped).size(), 1000);
    // The user's copy of one picture must not hide its neighbours from the shipped folder of the
    // same name.
    EXPECT_TRUE(contentsOf(u"C:\\rumo_file12\\OLEFL10.bmp"_s).startsWith("BM"));

    const QStringList pictures = rt::filesEndingIn(u".bmp"_s);
    // The first picture now exists both in the user's data and in the shipped data, yet it is
    // listed once. The other two exist in one place each.
    for (const QString& path : {picture, u"C:\\new.bmp"_s, u"C:\\rumo_file12\\OLEFL10.bmp"_s})
        EXPECT_EQ(pictures.count(path), 1) << path.toStdString();
    // The first expectation needs a drive that the user has not written to, so what this test
    // wrote must not remain for a later run.
    QDir(usersData + u"/velmarin"_s).removeRecursively();
}

} // namespace
