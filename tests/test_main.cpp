// Every test executable runs on a QApplication of its own, headless.
#include <QApplication>
#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::setUpApplication(QStringLiteral("lessontests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
