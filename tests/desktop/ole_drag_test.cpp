// Text and pictures dragged with the real pointer: the offscreen platform ends every drag at once.
#include <QPlainTextEdit>
#include <QTimer>

#include "lessons/lists/dirlistbox_lesson.h"
#include "lessons/picturebox/picturebox_lesson.h"
#include "tests/support/finished_program.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

constexpr int kPatienceMs = 30000;

// A failed ASSERT leaves this function alone: the test is marked as failed, but its caller goes on
// to the next step.
void xdotool(const QStringList& command) { ASSERT_TRUE(endsWell(u"xdotool"_s, command)); }

void pointAt(const QWidget& widget, QPoint pixel)
{
    const QPoint global = widget.mapToGlobal(pixel);
    xdotool({u"mousemove"_s, QString::number(global.x()), QString::number(global.y())});
}

// A scroll area gets its mouse and drag events on its viewport, so the pointer and the event
// filter have to go there and not to the outer widget.
QWidget& areaOf(const rt::Control& control)
{
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(control.widget());
    return scrolling ? *scrolling->viewport() : *control.widget();
}

// Leads the pointer to the lower middle of a control and, once a drag has followed it there, drops
// by letting the button go. A drag has an event loop of its own, so a timer does the steps.
class Hand : public QObject {
public:
    // The timer ticks every 20 ms, but only while an event loop runs: the drag's own, or the one
    // in dropped().
    Hand(const rt::Control& target, QString letGo) : area_(areaOf(target)), letGo_(std::move(letGo))
    {
        area_.installEventFilter(this);
        timer_.callOnTimeout([this] { step(); });
        timer_.start(20);
    }
    bool dropped()
    {
        return QTest::qWaitFor([this] { return dropped_; }, kPatienceMs);
    }

protected:
    // Returns false so that the target still handles the drag itself. The latest move decides
    // arrived_: in an area 100 pixels high the pointer is sent to y 95, and counts as arrived
    // beyond 50.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DragMove)
            arrived_ = static_cast<QDragMoveEvent*>(event)->position().y() > area_.height() / 2;
        dropped_ |= event->type() == QEvent::Drop;
        return false;
    }

private:
    void step()
    {
        // The x position alternates by one pixel, because a pointer sent to the place where it
        // already is makes no new move event.
        if (!arrived_)
            return pointAt(area_, {area_.width() / 2 + ++steps_ % 2, area_.height() - 5});
        // Stopped first, so that the button command is sent once.
        timer_.stop();
        xdotool({letGo_, u"1"_s});
    }

    QWidget& area_;
    QString letGo_;
    QTimer timer_;
    int steps_ = 0;
    bool arrived_ = false, dropped_ = false;
};

struct TextDrag : StartedLesson<lessons::DirListBoxLesson> {
    void selectFirstWord()
    {
        lesson.Text200.setText(u"one two"_s);
        qobject_cast<QPlainTextEdit*>(lesson.Text200.widget())
            ->moveCursor(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        // The pointer is left over the selected word, since a press on a selection starts a drag
        // where a press elsewhere would clear the selection.
        pointAt(areaOf(lesson.Text200), {12, 10});
    }
    bool pullFirstWordTo(const rt::Control& target)
    {
        selectFirstWord();
        xdotool({u"mousedown"_s, u"1"_s});
        // The temporary Hand lives until dropped() has returned, so its filter and timer serve for
        // the whole wait.
        return Hand(target, u"mouseup"_s).dropped();
    }
};

} // namespace

TEST_F(TextDrag, MovesWithinTheExplanationAndIsNotLostOnAList)
{
    ASSERT_TRUE(pullFirstWordTo(lesson.Text200));
    // Taking "one" out of "one two" leaves " two", and the drop puts it at the end.
    EXPECT_EQ(lesson.Text200.Text(), u" twoone"_s);

    selectMethod(u"OLEDrag"_s);
    ASSERT_TRUE(pullFirstWordTo(lesson.Dir10));
    // selectFirstWord() has set the text anew, so a word removed by the drag would be missing
    // here.
    EXPECT_EQ(lesson.Text200.Text(), u"one two"_s);
}

TEST_F(TextDrag, StartedWithTheButtonUpIsDroppedByTheNextClick)
{
    rt::TextBox other(lesson, u"Text10"_s, -1, true);
    other.Move(50, 250, 200, 80);
    other.setOLEDropMode(rt::vbOLEDropAutomatic);
    int clicks = 0;
    other.Click = [&] { ++clicks; };
    selectFirstWord();

    // Made before OLEDrag() is called, because its timer has to act inside the drag's event loop.
    // No button is down, so it sends a whole click in place of a release.
    const Hand hand(other, u"click"_s);
    lesson.Text200.OLEDrag();
    runEventLoop();
    EXPECT_EQ(other.Text(), u"one"_s);
    EXPECT_EQ(lesson.Text200.Text(), u" two"_s);
    // The click that ends the drag must not reach the box as a Click of its own.
    EXPECT_EQ(clicks, 0);
}

using PictureDrag = StartedLesson<lessons::PictureBoxLesson>;

TEST_F(PictureDrag, CopiesPicture50OntoATarget)
{
    selectMethod(u"OLEDrag"_s);
    // Kept from before the drag, to show that the target gets the same picture and that the source
    // still has it.
    const QImage source = lesson.Picture50.Picture().image();
    pointAt(areaOf(lesson.Picture50), {20, 20});
    xdotool({u"mousedown"_s, u"1"_s});
    ASSERT_TRUE(Hand(lesson.Picture10, u"mouseup"_s).dropped());
    EXPECT_EQ(lesson.Picture10.Picture().image(), source);
    EXPECT_EQ(lesson.Picture50.Picture().image(), source);
    EXPECT_TRUE(boxes.shown.empty()); // neither a Click nor a target's OLEStartDrag
}
