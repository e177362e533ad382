#include "runtime/events/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace rt {

void askForXcbFirst()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void setUpApplication(const QString& title, const QString& version)
{
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setOrganizationName(u"velmarin"_s);
    QCoreApplication::setApplicationVersion(version);
    // The classic look has icons of its own; searching the desktop's themes for them is slow.
    QGuiApplication::setDesktopSettingsAware(false);
    if (QStyle* style = QStyleFactory::create(u"Windows"_s))
        QApplication::setStyle(style);
    QFont font(u"IPAPGothic"_s, 9);
    font.setStyleHint(QFont::SansSerif);
    // Hinting hardly shows in this font, and working it out is a good part of a start.
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    // Qt's own menus, buttons and dialogs speak the lessons' language, whatever the desktop's.
    auto* japanese = new QTranslator(qApp);
    if (japanese->load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(japanese);
}

QString appTitle() { return QCoreApplication::applicationName(); }

void End()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace rt
