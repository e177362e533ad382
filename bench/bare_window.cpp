// The yardstick for the lessons' start-up: a plain Qt window of the lesson window's size, with
// the lessons' style and font and one Japanese label. It uses none of our code.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    QWidget window;
    QLabel label(QStringLiteral("メソッドの項目"), &window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setFixedSize(screen.width() * 19 / 20, screen.height() * 18 / 20);
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
