// The worksheet: a small spreadsheet of the project's own, started by the lessons.
#include <QApplication>

#include "partners/worksheet/cell_store.h"
#include "partners/worksheet/single_instance.h"
#include "partners/worksheet/worksheet_window.h"
#include "runtime/language/literals.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"worksheet"_s);
    QCoreApplication::setOrganizationName(u"velmarin"_s);
    QCoreApplication::setApplicationVersion(u"1.00"_s);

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
