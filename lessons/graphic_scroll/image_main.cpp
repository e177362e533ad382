/*
 * Creates the application first, then the lesson, and runs the event loop.
 */
#include "application.h"
#include "image_lesson.h"

int main(int argc, char** argv)
{
    rt::Application app(argc, argv, QStringLiteral("imagelesson"));
    lessons::ImageLesson lesson;
    lesson.Start();
    return app.exec();
}
