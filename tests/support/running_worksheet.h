/*
 * Runs the worksheet in a private runtime folder and reaches its cells through a channel; a test
 * may kill it and start it again.
 */
#pragma once
// The real worksheet as a process of the test's own, and a client that looks into its cells.
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

#include "partners/worksheet/link_server.h"
#include "tests/support/private_runtime.h"

namespace testing_support {

class RunningWorksheet {
public:
    RunningWorksheet() { start(); }
    ~RunningWorksheet() { kill(); }

    void start()
    {
        process_.start(QString::fromUtf8(WORKSHEET_PROGRAM), {});
        client_ = rt::PartnerChannel::connect(worksheet::kServerName, std::chrono::seconds(60));
        ASSERT_NE(client_, nullptr);
    }
    void kill()
    {
        process_.kill();
        process_.waitForFinished();
    }
    // Needs a running process: otherwise the id is 0, which signals the test's own process group.
    void sendSignal(int number) { ::kill(pid_t(process_.processId()), number); }

    rt::PartnerChannel& client() { return *client_; }
    QString cell(const QString& item) { return client_->call(u"Request"_s, {item}).value.toString(); }
    void setCell(const QString& item, const QString& text) { client_->call(u"Poke"_s, {item, text}); }

private:
    // Declared first, so that the environment names the private folder before start() launches the
    // process that inherits it.
    PrivateRuntime runtime_;
    QProcess process_;
    std::unique_ptr<rt::PartnerChannel> client_;
};

} // namespace testing_support
