#include "runtime/events/application.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace rt {

void setUpApplication(const QString& title, const QString& version)
{
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setOrganizationName(u"velmarin"_s);
    QCoreApplication::setApplicationVersion(version);
    if (QStyle* style = QStyleFactory::create(u"Windows"_s))
        QApplication::setStyle(style);
    QFont font(u"IPAPGothic"_s, 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

QString appTitle() { return QCoreApplication::applicationName(); }

void End()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace rt
