// The path service: Windows paths of the lessons onto the mapped folder, and nowhere else.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/language/paths.h"
#include "tests/support/sample_drive.h"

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
        QFile::link(outside.path(), root.filePath(u"out"_s));
        QFile::link(outside.filePath(u"secret.txt"_s), root.filePath(u"secret.txt"_s));
        QFile::link(root.filePath(u"rumo_file12"_s), root.filePath(u"pictures"_s));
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
        const std::optional<QString> local = rt::PathService::instance().resolve(path);
        if (!c.local) {
            EXPECT_FALSE(local.has_value()) << local.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(local.has_value());
        const QString expected = QString::fromUtf16(c.local);
        EXPECT_EQ(*local, expected.isEmpty() ? drive.root() : drive.local(expected));
    }
}

TEST(PathSetting, NamesDriveCElseTheBuildsDataFolder)
{
    const QByteArray saved = qgetenv("METHODLESSONS_DRIVE_C");
    qputenv("METHODLESSONS_DRIVE_C", "/srv/lessons/c");
    EXPECT_EQ(rt::PathService::configuredDriveC(), u"/srv/lessons/c"_s);
    qunsetenv("METHODLESSONS_DRIVE_C");
    // With no setting: the data folder the build assembled, pictures and spreadsheet in it.
    const QDir data(rt::PathService::configuredDriveC());
    EXPECT_EQ(data.absolutePath(), QDir(QString::fromUtf8(LESSONS_DATA_DIR)).absolutePath());
    for (const char* f :
         {"rumo_file12/OLEFL10.bmp", "rumo_file12/OLEFs30.bmp", "Program Files/Microsoft Office/Office/Excel"})
        EXPECT_TRUE(data.exists(QString::fromLatin1(f))) << f;
    if (!saved.isEmpty())
        qputenv("METHODLESSONS_DRIVE_C", saved);
}

} // namespace
