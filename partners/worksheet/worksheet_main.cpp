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

    // Two starts at the same moment must not both find that they are the first.
    const QString socket = rt::partnerSocketPath(worksheet::kServerName);
    QLockFile starting(socket + u".lock"_s);
    if (!socket.isEmpty())
        starting.tryLock(rt::kPartnerTimeout);
    if (const auto running = rt::PartnerChannel::connect(worksheet::kServerName);
        running && running->call(u"Activate"_s).outcome != rt::PartnerReply::Gone)
        return 0;

    worksheet::CellStore store;
    worksheet::WorksheetWindow window(store);
    const worksheet::LinkServer server(store, window);
    starting.unlock();
    window.activate();
    return app.exec();
}
