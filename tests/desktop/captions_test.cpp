// Every caption of every lesson is whole, under every method, on the screen that this runs on.
#include <QWhatsThis>

#include "tests/support/all_lessons.h"
#include "tests/support/ink.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

// The part of a widget that neither its container nor a sibling hides.
QRegion uncovered(const QWidget& widget)
{
    // Geometry and the container's rect share the container's coordinates, so the intersection
    // drops whatever the container cuts off.
    QRegion region = widget.geometry() & widget.parentWidget()->rect();
    const QObjectList& siblings = widget.parentWidget()->children();
    // Qt keeps child widgets in stacking order, the topmost last, so the siblings after this one
    // are those that can lie over it.
    for (const QObject* above : siblings.mid(siblings.indexOf(&widget) + 1))
        if (auto* sibling = qobject_cast<const QWidget*>(above); sibling && sibling->isVisible())
            region -= sibling->geometry();
    return region.translated(-widget.pos());
}

// The ZOrder demonstrations pile their targets up on purpose.
bool piledUp(const rt::Control& control, const QString& method) { return method == u"ZOrder" && control.Top() >= 200; }

// Calls itself for a captioned control that is also a container, so nested controls are checked
// too. A control skipped by the continue is skipped with everything inside it.
void expectWholeCaptions(const rt::Container& container, const QString& method)
{
    for (rt::Control* control : container.controls()) {
        auto* captioned = dynamic_cast<rt::CaptionedControl*>(control);
        if (!captioned || !control->Visible() || !onScreen(*control) || piledUp(*control, method))
            continue;
        const QRect ink = Ink(*control->widget()).covered();
        const QString what = method + u": "_s + control->fullName() + u' ' + captioned->Caption();
        // Checked both ways: a blank caption must leave no ink, and any other caption must leave
        // some.
        EXPECT_EQ(ink.isNull(), captioned->Caption().trimmed().isEmpty()) << what.toStdString();
        // What remains after the subtraction is ink that a sibling or the container's edge hides.
        // A null rectangle gives an empty region, so a blank caption passes.
        EXPECT_TRUE((QRegion(ink) - uncovered(*control->widget())).isEmpty()) << what.toStdString();
        if (auto* frame = dynamic_cast<rt::Container*>(control))
            expectWholeCaptions(*frame, method);
    }
}

using Captions = ::testing::TestWithParam<DeclaredLesson>;
INSTANTIATE_TEST_SUITE_P(Suite, Captions, ::testing::ValuesIn(allLessons()));

TEST_P(Captions, AreWhole)
{
    // Declared before the lesson, so it is there while the lesson is made and is destroyed after
    // it.
    const MessageBoxes boxes;
    const auto lesson = GetParam().make();
    lesson->Show();
    lesson->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lesson.get()));
    runEventLoop();
    for (const QString& method : methodNames(*lesson)) {
        methodOption(*lesson, method).setValue(true);
        QWhatsThis::hideText();
        expectWholeCaptions(*lesson, method);
    }
    // Checked after the loop, with the last method still selected.
    for (const rt::TextBox* box : {&lesson->Text100, &lesson->Text110}) {
        EXPECT_GT(box->widget()->height(), box->widget()->fontMetrics().height());
        EXPECT_GT(box->widget()->width() - 8, box->widget()->fontMetrics().horizontalAdvance(box->Text()));
        EXPECT_EQ(uncovered(*box->widget()), QRegion(box->widget()->rect()));
        // Height as a share of the form, in 510ths: at a ScaleHeight of 1020, a Height of 10 gives
        // the expected 5.
        EXPECT_NEAR(box->Height() * 510 / lesson->ScaleHeight(), 5, 0.001);
    }
}

} // namespace
