/*
 * Creates the application before the lesson window, then runs the event loop.
 */
#include "application.h"
#include "scrollbar_lesson.h"

int main(int argc, char** argv)
{
    rt::Application app(argc, argv, QStringLiteral("hscrollbarlesson"));
    lessons::HScrollBarLesson lesson;
    lesson.Start();
    return app.exec();
}
