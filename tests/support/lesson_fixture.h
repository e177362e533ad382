#pragma once
// Shared pieces of the lesson tests: a recorder in place of the message boxes, clicks on the
// runtime's controls as a learner makes them, and reads of what the window shows.
#include <QAccessible>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "framework/lesson_window.h"
#include "runtime/events/msgbox.h"
#include "runtime/language/errors.h"

// Colours in failure messages as #rrggbb.
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace testing_support {

// Records every message box instead of showing it, for as long as it lives.
class MessageBoxes {
public:
    MessageBoxes()
    {
        previous_ = rt::setMessageBoxPresenter([this](const rt::MessageBoxRequest& r) { shown.push_back(r); });
    }
    ~MessageBoxes() { rt::setMessageBoxPresenter(std::move(previous_)); }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    std::vector<rt::MessageBoxRequest> shown;
    // The error box's text starts with the error number.
    bool lastIsError(int number) const
    {
        return !shown.empty() && shown.back().icon == rt::MsgIcon::Critical &&
               shown.back().text.startsWith(u"実行時エラー '%1'"_s.arg(number));
    }

private:
    rt::MessageBoxPresenter previous_;
};

// The run-time error that `action` raises, 0 for none.
inline int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const rt::RuntimeError& e) {
        return int(e.number());
    }
    return 0;
}

// A form 6000 twips square with a 100 x 100 scale over its client area.
struct SquareForm : rt::Form {
    SquareForm()
    {
        setWidth(6000);
        setHeight(6000);
        Scale(0, 0, 100, 100);
    }
};

// A learner's click at a pixel of a widget. It goes to the widget's window, as a pointer's does,
// and lands on whatever lies on top there.
inline void clickPixel(const QWidget& widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget.window()->windowHandle(), button, {}, widget.mapTo(widget.window(), pixel));
}

// A learner's click on a control: in its middle or, where another control lies over that, in a
// corner that shows. A control that the learner can't reach fails the test.
inline void click(const rt::Control& c, Qt::MouseButton button = Qt::LeftButton)
{
    const QWidget* w = c.widget();
    const QRect r = w->rect().adjusted(3, 3, -3, -3);
    for (const QPoint pixel : {r.center(), r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()})
        if (rt::Control::fromWidget(w->window()->childAt(w->mapTo(w->window(), pixel))) == &c)
            return clickPixel(*w, pixel, button);
    ADD_FAILURE() << c.fullName().toStdString() << " is out of the pointer's reach";
}

// Replaces all the text of an editor as a screen reader or an on-screen keyboard does: through
// the accessibility interface, without a key.
inline void setTextAsScreenReader(QWidget& editor, const QString& text)
{
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&editor);
    ASSERT_TRUE(reader && reader->editableTextInterface() && reader->textInterface());
    reader->editableTextInterface()->replaceText(0, reader->textInterface()->characterCount(), text);
}

// A point of the form in its user units, as a client pixel.
inline QPoint pixelOf(const rt::Form& form, float x, float y) { return form.toPixels({x, y}).toPoint(); }

// A learner's click at a point of the form (user units): on a control, or on the form itself.
inline void clickAt(rt::Form& form, float x, float y, Qt::MouseButton button = Qt::LeftButton)
{
    clickPixel(form, pixelOf(form, x, y), button);
}

// A click on the form itself, whatever lies over that point.
inline void clickForm(rt::Form& form, float x, float y)
{
    QTest::mouseClick(&form, Qt::LeftButton, {}, pixelOf(form, x, y));
}

// Lets the event loop run as it does between two handlers: what was posted, and the paints
// that it asks for in turn.
inline void runEventLoop()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until the condition holds; false when even a loaded machine has had time enough.
inline bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

// The colour that the screen shows at a point of the form (user units): read from the
// window's backing store, which holds what was last painted, unlike grab(), which paints the
// properties as they stand now.
inline QColor shownColour(rt::Form& form, float x, float y)
{
    QBackingStore* store = form.backingStore();
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (!image)
        return {};
    const QPoint p = form.mapTo(form.window(), pixelOf(form, x, y)) * form.devicePixelRatio();
    return image->pixelColor(p);
}

// The colour that a fresh paint of the form shows at a point (user units).
inline QColor drawnColour(rt::Form& form, float x, float y)
{
    return form.grab().toImage().pixelColor(pixelOf(form, x, y) * form.devicePixelRatio());
}

// Whether a control lies inside its form's client area (parked ones do not).
inline bool onScreen(const rt::Control& c)
{
    QWidget* w = c.widget();
    return w->parentWidget()->rect().intersects(w->geometry());
}

inline fw::Box boxOf(const rt::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The colour that the screen shows just inside a control's top left corner.
inline QColor shownBackground(rt::Form& form, const rt::Control& c)
{
    return shownColour(form, c.Left() + 5, c.Top() + 5);
}

// Runs `onPaint` each time a control's widget is about to paint.
class PaintSpy : public QObject {
public:
    PaintSpy(rt::Control& control, std::function<void()> onPaint) : onPaint_(std::move(onPaint))
    {
        control.widget()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

// Whether the outline of a manual drag is on the form.
inline bool dragging(const rt::Form& form) { return form.findChild<QWidget*>(u"dragOutline"_s) != nullptr; }

// The captions of the method list, in order.
inline QStringList methodNames(fw::LessonWindow& lesson)
{
    QStringList names;
    for (int number = 1; number <= int(lesson.methods().size()); ++number)
        names << lesson.Option(number).Caption();
    return names;
}

inline rt::OptionButton& methodOption(fw::LessonWindow& lesson, const QString& caption)
{
    return lesson.Option(int(methodNames(lesson).indexOf(caption)) + 1);
}

// Chooses a method and returns the lines that the explanation panel then shows, without the
// closing one.
inline QStringList shownLines(fw::LessonWindow& lesson, const QString& method)
{
    click(methodOption(lesson, method));
    QStringList lines = lesson.Text200.Text().split(u"\r\n"_s);
    EXPECT_EQ(lines.takeLast(), u"   "_s);
    return lines;
}

// A lesson started as a learner sees it, with its message boxes recorded.
template <class Lesson>
class StartedLesson : public ::testing::Test {
protected:
    MessageBoxes boxes;
    Lesson lesson;

    void SetUp() override
    {
        lesson.Show();
        lesson.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lesson));
        runEventLoop(); // the window painted as the learner first sees it
    }
    void selectMethod(const QString& method) { click(methodOption(lesson, method)); }
    void selectUsage(int u) { click(lesson.usageOption(u)); }
    QStringList usageCaptions() const
    {
        return {lesson.Option31.Caption(), lesson.Option32.Caption(), lesson.Option33.Caption(),
                lesson.Option34.Caption()};
    }
    rt::Control& target(int t) { return lesson.target(t); }
};

} // namespace testing_support
