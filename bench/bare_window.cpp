// The yardstick for the lessons' start-up: a plain Qt window of the lesson window's size, with
// the lessons' look, and nothing in it. Reports when shown as a lesson does.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "application.h"
#include "startup_report.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::setUpApplication(QStringLiteral("bench_bare_window"));
    QWidget window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setFixedSize(screen.width() * 19 / 20, screen.height() * 18 / 20);
    window.move(screen.center() - window.rect().center());
    rt::reportWhenShown(window);
    window.show();
    return app.exec();
}
