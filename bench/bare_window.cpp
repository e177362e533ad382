// The yardstick for the lessons' start-up: a plain Qt window of the lesson window's size, with
// the lessons' look, and nothing in it.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "runtime/events/application.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::setUpApplication(u"bench_bare_window"_s);
    QWidget window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setFixedSize(screen.width() * 19 / 20, screen.height() * 18 / 20);
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
