// Shell: a program started by its Windows path, detached, with its task number at once.
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/types.h>

#include "runtime/language/errors.h"
#include "runtime/services/shell.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/sample_drive.h"

using testing_support::SampleDrive;

namespace {

int errorOf(const QString& path, int style = rt::vbNormalFocus)
{
    return testing_support::errorNumberOf([&] { rt::Shell(path, style); });
}

TEST(Shell, StartsDetachedAndReturnsTheTaskNumberAtOnce)
{
    SampleDrive drive;
    drive.addProgram(u"Program Files/Tools/Recorder"_s);
    qputenv("METHODLESSONS_TEST_START_HOLD", "30");
    QElapsedTimer clock;
    clock.start();
    const double task = rt::Shell(u"C:\\Program Files\\Tools\\Recorder"_s, rt::vbNormalFocus);
    const qint64 elapsed = clock.elapsed();
    qunsetenv("METHODLESSONS_TEST_START_HOLD");
    ASSERT_GT(task, 0);
    const pid_t pid = pid_t(task);
    EXPECT_LT(elapsed, 5000);
    ASSERT_TRUE(drive.waitForStarts(1));
    EXPECT_EQ(drive.starts().front().toLongLong(), qint64(pid));
    EXPECT_EQ(::kill(pid, 0), 0); // returned while the program runs on
    ::kill(pid, SIGTERM);
}

TEST(Shell, NothingToStartIsError53)
{
    SampleDrive drive;
    drive.addProgram(u"Tools/Recorder"_s);
    drive.addFile(u"Tools/readme.txt"_s, "not a program");
    struct Case {
        const char16_t* path;
        int error;
    };
    const Case cases[] = {
        {u"C:\\Tools\\Missing", 53},
        {u"C:\\Tools\\recorder", 53},    // case-exact
        {u"C:\\Tools", 53},              // a folder
        {u"C:\\Tools\\readme.txt", 53},  // not a program
        {u"C:\\..\\bin\\sh", 53},        // outside the drive
        {u"/bin/sh", 53},                // not a Windows path
        {u"C:\\Tools\\Recorder -x", 53}, // no command line: the whole text is the path
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(QString::fromUtf16(c.path)), c.error) << QString::fromUtf16(c.path).toStdString();
    EXPECT_EQ(errorOf(u"C:\\Tools\\Recorder"_s, 5), 5); // no such window style
    EXPECT_TRUE(drive.starts().isEmpty());
}

} // namespace
