#pragma once
// A learner who tries every demonstration and reads nothing: whatever opens is closed at once.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>

#include "framework/lesson_window.h"

namespace testing_support {

// Cancels every dialog and menu as it opens, for as long as it lives.
class DialogCloser {
public:
    DialogCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, &DialogCloser::closeOne);
        timer_.start(5);
    }

    static void closeOne()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    }

private:
    QTimer timer_;
};

// The labels that start the demonstrations: one for each target, or the window's own.
inline std::vector<rt::Control*> targetLabels(fw::LessonWindow& lesson)
{
    std::vector<rt::Control*> labels;
    for (const QString& name : {u"Label40"_s, u"Label50"_s, u"Label51"_s})
        if (rt::Control* label = rt::Control::fromWidget(lesson.findChild<QWidget*>(name)))
            labels.push_back(label);
    return labels;
}

// Ends what a demonstration has left waiting for the next click or for a timer.
inline void finishDemonstration(fw::LessonWindow& lesson)
{
    DialogCloser::closeOne();
    QWhatsThis::leaveWhatsThisMode();
    if (!lesson.isVisible())
        lesson.Show();
    if (lesson.findChild<QWidget*>(u"dragOutline"_s))
        QTest::mouseClick(lesson.Label100.widget(), Qt::LeftButton); // a drop that moves nothing
    QCoreApplication::processEvents();
}

} // namespace testing_support
