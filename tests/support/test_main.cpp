// Every test program runs on a QApplication of its own: headless, unless it was started through
// tests/desktop/on-desktop.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/events/application.h"
#include "runtime/language/loops.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("ON_TEST_DESKTOP"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drive C: shows what the user has written over the project's data: not in a test.
    const QTemporaryDir usersData;
    qputenv("XDG_DATA_HOME", usersData.path().toLocal8Bit());
    qunsetenv("METHODLESSONS_DRIVE_C");
    // Nor may a test reach the user's printer.
    qputenv("CUPS_SERVER", usersData.filePath(u"no-server"_s).toLocal8Bit());
    QApplication app(argc, argv);
    rt::setUpApplication(u"lessontests"_s);
    rt::setDelayWork(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
