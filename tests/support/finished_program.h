#pragma once
// Runs a program to its end as a test waits for one: for a limited time, and with what the
// program printed in the failure, so that a program that hangs fails the test instead of holding
// it up until the test runner gives up on it.
#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>

namespace testing_support {

inline ::testing::AssertionResult endsWell(const QString& program, const QStringList& arguments = {},
                                           std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(int(limit.count()));
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return ::testing::AssertionSuccess();

    auto failure = ::testing::AssertionFailure() << program.toStdString();
    if (process.error() == QProcess::FailedToStart)
        return failure << " did not start: " << process.errorString().toStdString();
    if (!ended) {
        failure << " did not end within " << limit.count() << " ms";
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::CrashExit) {
        failure << " crashed";
    } else {
        failure << " ended with " << process.exitCode();
    }
    const QByteArray printed = process.readAll();
    if (printed.isEmpty())
        return failure << "; it printed nothing";
    return failure << "; it printed:\n" << printed.toStdString();
}

} // namespace testing_support
