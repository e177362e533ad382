/*
 * Creates the application before the lesson window, then runs the event loop.
 */
#include "application.h"
#include "frame_lesson.h"

int main(int argc, char** argv)
{
    rt::Application app(argc, argv, QStringLiteral("framelesson"));
    lessons::FrameLesson lesson;
    lesson.Start();
    return app.exec();
}
