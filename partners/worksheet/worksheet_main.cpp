// The worksheet: a small spreadsheet of the project's own, started by the lessons.
#include <QApplication>

#include "cell_store.h"
#include "single_instance.h"
#include "worksheet_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("worksheet"));
    QCoreApplication::setOrganizationName(QStringLiteral("velmarin"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));

    worksheet::SingleInstance instance(worksheet::SingleInstance::userKey());
    if (!instance.isPrimary())
        return 0;

    worksheet::CellStore store;
    worksheet::WorksheetWindow window(store);
    QObject::connect(&instance, &worksheet::SingleInstance::activationRequested, &window, [&window] {
        qInfo("worksheet: brought to the front by a second start");
        window.bringToFront();
    });
    window.bringToFront();
    return app.exec();
}
