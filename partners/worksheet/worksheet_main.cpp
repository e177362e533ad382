// The worksheet: a small spreadsheet of the project's own, started by the lessons. There is one
// for each user and display; a further start brings that one to the front and ends.
#include <QApplication>
#include <QLockFile>

#include "partners/worksheet/link_server.h"
#include "runtime/events/application.h"

int main(int argc, char** argv)
{
    rt::beforeApplication();
    QApplication app(argc, argv);
    rt::setUpApplication(u"worksheet"_s);

    // The lock is held for as long as the worksheet runs. A start that does not get it hands over
    // to the one that holds it, which may still be starting, and ends. One that gets it still hands
    // over to a worksheet that answers, whose lock file someone has removed.
    const QString socket = rt::partnerSocketPath(worksheet::kServerName);
    QLockFile running(socket + u".lock"_s);
    running.setStaleLockTime(0); // only a worksheet that has ended leaves its lock behind
    const bool held = !socket.isEmpty() && !running.tryLock() && running.error() == QLockFile::LockFailedError;
    if (const auto other = rt::PartnerChannel::connect(worksheet::kServerName,
                                                       held ? rt::kPartnerTimeout : std::chrono::milliseconds{});
        other && other->call(u"Activate"_s).outcome != rt::PartnerReply::Gone)
        return 0;
    if (held)
        return 0;

    worksheet::CellStore store;
    worksheet::WorksheetWindow window(store);
    const worksheet::LinkServer server(store, window);
    window.activate();
    return app.exec();
}
