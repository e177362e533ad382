#pragma once
// The CommandButton lesson stands for the framework: it takes every common method as it comes.
#include <QPlainTextEdit>

#include "lessons/basic/commandbutton_lesson.h"
#include "tests/support/lesson_fixture.h"

namespace testing_support {

// Notes the selected method each time an explanation is shown.
class CountingLesson : public lessons::CommandButtonLesson {
public:
    CountingLesson()
    {
        auto* box = qobject_cast<QPlainTextEdit*>(Text200.widget());
        connect(box, &QPlainTextEdit::textChanged, [this] { selections << SelectedMethod()->name; });
    }
    QStringList selections;
};

using ReferenceLesson = StartedLesson<CountingLesson>;

} // namespace testing_support
