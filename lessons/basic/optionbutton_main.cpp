/*
 * Creates the application object before the lesson window, then runs the event loop.
 */
#include "application.h"
#include "optionbutton_lesson.h"

int main(int argc, char** argv)
{
    rt::Application app(argc, argv, QStringLiteral("optionbuttonlesson"));
    lessons::OptionButtonLesson lesson;
    lesson.Start();
    return app.exec();
}
