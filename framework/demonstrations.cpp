// The common method demonstrations: what a click on a target, on a ticked target's label or
// on the window does with the selected method and usage.
#include "application.h"
#include "lesson_window.h"
#include "loops.h"
#include "msgbox.h"

namespace fw {

// With no method selected a click does nothing. Otherwise the usage is read at the moment of the
// click and goes with the method's name to RunDemo, which picks the demonstration.
void LessonWindow::DemoTarget(int t)
{
    const QString method = SelectedMethod();
    if (method.isEmpty())
        return;
    RunDemo(method, t, SelectedUsage());
}

// Compares whole names, case included. A name that is not listed does nothing here, so a further
// method needs a branch of its own.
void LessonWindow::RunDemo(const QString& method, int t, int usage)
{
    if (method == u"Drag") DemoDrag(t, usage);
    else if (method == u"Move") DemoMove(t, usage);
    else if (method == u"OLEDrag") DemoOLEDrag(t, usage);
    else if (method == u"Refresh") DemoRefresh(t, usage);
    else if (method == u"SetFocus") DemoSetFocus(t, usage);
    else if (method == u"ShowWhatsThis") DemoShowWhatsThis(t, usage);
    else if (method == u"ZOrder") DemoZOrder(t, usage);
}

void LessonWindow::DemoDrag(int t, int usage)
{
    if (usage == 1 || usage == 2)
        target(t).Drag();
}

// Usage 4 returns before the panel is read and leaves the offsets alone, so the next step goes on
// from where the last one stopped.
void LessonWindow::DemoMove(int t, int usage)
{
    if (usage == 4) {
        PutHome(t);
        return;
    }
    if (usage < 1 || usage > 3)
        return;
    // All six boxes are read on every click, the ones this usage does not use as well.
    ReadMovePanel();
    // Each click adds one step to the running offset. With left 100 and StepX 10, usage 1 moves
    // the target to 110, then to 120.
    if (usage == 1 || usage == 3)
        OffsetX = OffsetX + StepX;
    if (usage == 2 || usage == 3)
        OffsetY = OffsetY + StepY;
    // An axis that the usage does not move takes the panel's value without its offset, even if
    // earlier clicks have built one up.
    const rt::Integer left = usage == 2 ? Counter : Counter + OffsetX;
    const rt::Integer top = usage == 1 ? MoveTop : MoveTop + OffsetY;
    target(t).Move(float(left.value()), float(top.value()), float(MoveWidth.value()), float(MoveHeight.value()));
}

void LessonWindow::DemoOLEDrag(int t, int usage)
{
    if (usage == 1 || usage == 2)
        target(t).OLEDrag();
}

void LessonWindow::ReportOLEStartDrag(int t)
{
    const QString& name = params_.targets[std::size_t(t)].name;
    Text1.setText(name + QStringLiteral(" でOLEStartDragイベントが発生。"));
    EventMessage = name + QStringLiteral(" でOLEStartDragイベントが発生しました。");
    rt::MsgBox(EventMessage, rt::MsgIcon::Information);
}

void LessonWindow::Target10_OLEStartDrag(rt::DataObject&, std::int32_t&) { ReportOLEStartDrag(0); }

// The control array holds the second and third targets, so its index 0 is target 1 and its index 1
// is target 2; target 0 has the handler above.
void LessonWindow::Target20_OLEStartDrag(int Index, rt::DataObject&, std::int32_t&)
{
    if (Index == 0 || Index == 1)
        ReportOLEStartDrag(Index + 1);
}

// The colour changes before the count starts. Usage 1 refreshes the target at 1000, usage 2 passes
// false and counts straight through.
void LessonWindow::DemoRefresh(int t, int usage)
{
    if (usage != 1 && usage != 2)
        return;
    SetTargetColour(t, params_.targets[std::size_t(t)].refreshColour);
    CountAndRefresh(t, usage == 1, 1000);
}

// Both halves include `split`, so with 1000 that number is shown twice, once before and once after
// the refresh. Counter is the one that Move uses for the left edge, which is why DemoMove reads
// its panel again.
void LessonWindow::CountAndRefresh(int t, bool refreshBetween, rt::Integer split)
{
    rt::TextBox& box = CounterBox(t);
    auto countTo = [&](rt::Integer from, rt::Integer to) {
        rt::For(Counter, from, to, [&] {
            rt::EmptyLoop(DelayCounter, rt::Integer(1), rt::Integer(10000));
            box.setText(rt::Text(Counter));
            // Paints the number at once; the loop gives the event loop no turn in which to do it.
            box.Refresh();
        });
    };
    countTo(1, split);
    if (refreshBetween)
        target(t).Refresh();
    countTo(split, 2000);
}

void LessonWindow::DemoSetFocus(int t, int) { target(t).SetFocus(); }

void LessonWindow::DemoShowWhatsThis(int t, int)
{
    // The number comes from Text1 at each click and must be set before the topic is asked for.
    target(t).setWhatsThisHelpID(rt::CLng(Text1.Text()));
    target(t).ShowWhatsThis();
}

// The usages count from 1, the positions from 0: usage 1 is the front, usage 2 the back, and any
// other does nothing.
void LessonWindow::DemoZOrder(int t, int usage)
{
    if (usage == 1)
        target(t).ZOrder(0);
    else if (usage == 2)
        target(t).ZOrder(1);
}

void LessonWindow::Form1_DragDrop(rt::Control& Source, float X, float Y)
{
    // A drop moves the source only while Option32 is set; otherwise the drag ends without effect.
    if (!Option32.Value())
        return;
    const float w = target(2).Width(), h = target(2).Height();
    Source.Move(X - w / 2, Y - h / 2);
}

void LessonWindow::Form1_MouseDown(int, int, float X, float Y)
{
    const int move = methodOption(QStringLiteral("Move"));
    // The test for 0 comes first, so that Option is never asked for number 0 when methodOption
    // finds no Move entry.
    if (move == 0 || !Option(move).Value() || !Option34.Value())
        return;
    rt::Control& c = target(0);
    // Takes off half the size because Move wants the top left corner: a press at (200, 100) puts a
    // control of 80 x 40 at (160, 80).
    c.Move(X - c.Width() / 2, Y - c.Height() / 2);
}

} // namespace fw
