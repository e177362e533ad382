// The yardstick for the lessons' start-up: a plain Qt window of the lesson window's size, with
// the lessons' style and font and one Japanese label. It links none of our libraries.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "framework/lesson_geometry.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    QWidget window;
    QLabel label(QStringLiteral("メソッドの項目"), &window);
    const QRect place = fw::lessonWindowOn(QGuiApplication::primaryScreen()->geometry());
    window.setFixedSize(place.size());
    window.move(place.topLeft());
    window.show();
    return app.exec();
}
