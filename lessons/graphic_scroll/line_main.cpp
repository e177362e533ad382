/*
 * Creates the application first, then the lesson, and runs the event loop.
 */
#include "application.h"
#include "line_lesson.h"

int main(int argc, char** argv)
{
    rt::Application app(argc, argv, QStringLiteral("linelesson"));
    lessons::LineLesson lesson;
    lesson.Start();
    return app.exec();
}
