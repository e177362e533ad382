/*
 * Wraps the process's one QApplication, created here or borrowed if it already exists, gives it
 * the shared names, style and font, and runs event handlers so that a run-time error ends in a
 * message box.
 */
#include "application.h"

#include <QFont>
#include <QStyleFactory>

#include "display.h"
#include "errors.h"
#include "msgbox.h"

namespace rt {

void setUpApplication(const QString& title, const QString& version)
{
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setOrganizationName(QStringLiteral("velmarin"));
    QCoreApplication::setApplicationVersion(version);
    // `create` returns null for a style that Qt does not have; the current style then stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QFont font(QStringLiteral("IPAPGothic"), 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

Application::Application(int& argc, char** argv, const QString& title, const QString& version)
    : app_(qobject_cast<QApplication*>(QCoreApplication::instance())), owned_(app_ == nullptr)
{
    // An application made elsewhere is only borrowed, and `owned_` keeps the destructor from
    // deleting it.
    if (owned_)
        app_ = new QApplication(argc, argv);
    setUpApplication(title, version);
}

Application::~Application()
{
    if (owned_)
        delete app_;
}

int Application::exec() { return QApplication::exec(); }

QString appTitle() { return QCoreApplication::applicationName(); }

void dispatch(const std::function<void()>& handler)
{
    try {
        // Only a RuntimeError stops here; another exception passes on to the caller.
        display::runHandler(handler);
    } catch (const RuntimeError& error) {
        showRuntimeError(error);
    }
}

void End()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace rt
