/*
 * Builds the ready-made Method entries: each builder fills in the name, the usage captions and the
 * explanation, then attaches handlers that act later, when a method or usage is chosen, a target
 * is clicked or something is dropped. The handlers hold the lesson by reference, so it must
 * outlive its entries, while values from the builder's parameters are copied into them. Usages
 * count from 1 and targets from 0. The Move and Refresh steps keep their state in the lesson
 * itself, and both write its Counter, so Move reads its panel again at every step.
 */
#include "framework/common_methods.h"

#include "framework/spreadsheet.h"
#include "runtime/events/msgbox.h"
#include "runtime/language/loops.h"

namespace fw {
namespace {

// Any other number, such as 0, makes the handlers that ask this do nothing.
bool firstOrSecond(int usage) { return usage == 1 || usage == 2; }

// All six boxes are read every time, those that the usage does not need as well.
void readMovePanel(LessonWindow& lesson)
{
    // The boxes count from 1 and the list follows their order: box 1 goes to Counter, which serves
    // Move as the left edge, and box 6 to StepY. Reordering the list would mix up the values.
    int number = 1;
    for (rt::Integer* value :
         {&lesson.Counter, &lesson.MoveTop, &lesson.MoveWidth, &lesson.MoveHeight, &lesson.StepX, &lesson.StepY})
        *value = rt::CInt(lesson.panel.box(number++).Text());
}

} // namespace

Method dragMethod(TargetLesson& lesson, DragValues values)
{
    Method method{u"Drag"_s, {u"Dragのみ"_s, u"DragDrop"_s}, values.explanation};
    if (values.enablesTargets)
        method.selectUsage = [&lesson](int usage) {
            if (firstOrSecond(usage))
                lesson.enableTargets();
        };
    method.run = [&lesson](int t, int usage) {
        if (firstOrSecond(usage))
            lesson.target(t).Drag();
    };
    // Under usage 1 the drop is ignored and the source stays where it was.
    method.dragDrop = [](int usage, rt::Control& source, QPointF at) {
        if (usage == 2)
            centreOn(source, at);
    };
    return method;
}

Method moveMethod(TargetLesson& lesson, MoveValues values)
{
    Method method{u"Move"_s, {u"X軸方向"_s, u"Y軸方向"_s, u"XおよびY軸方向"_s, u"リセット"_s}, values.explanation};
    // The panel must be shown first, because startMoving reads its boxes.
    method.select = [&lesson] {
        lesson.panel.ShowMovePanel();
        startMoving(lesson);
        // However large a target is made, the ways out stay in front of it.
        lesson.Command100.ZOrder(0);
        lesson.Command101.ZOrder(0);
    };
    // resetTo is copied into the handler, since `values` is gone by the time of a click. Usage 4
    // takes the target's box from it if there is one, otherwise the target goes home.
    method.run = [&lesson, resetTo = values.resetTo](int t, int usage) {
        if (usage >= 1 && usage <= 3)
            place(lesson.target(t), nextMove(lesson, usage));
        else if (usage == 4 && resetTo)
            place(lesson.target(t), resetTo->at(t));
        else if (usage == 4)
            lesson.putHome(t);
    };
    method.mouseDown = [&lesson](int usage, int, QPointF at) {
        if (usage == 4)
            centreOn(lesson.target(0), at);
    };
    return method;
}

Method oleDragMethod(TargetLesson& lesson, OLEDragValues values)
{
    Method method{u"OLEDrag"_s, {u"OLEDragの実行"_s}, values.explanation};
    method.select = [&lesson] { lesson.panel.show({{1, {370, 122, 260, 20}, QString()}}); };
    method.run = [&lesson](int t, int usage) {
        if (firstOrSecond(usage))
            lesson.target(t).OLEDrag();
    };
    method.oleStartDrag = [&lesson](int t) { reportOLEStartDrag(lesson, lesson.target(t).fullName()); };
    return method;
}

// The drop mode is set both ways, so changing between usages 1 and 2 is enough to switch it. The
// drag mode is only ever switched on here; nothing puts it back.
void setDropModesForUsage(TargetLesson& lesson, int usage, bool dragAutomatically)
{
    if (!firstOrSecond(usage))
        return;
    for (int t = 0; t < 3; ++t) {
        if (dragAutomatically)
            lesson.target(t).setOLEDragMode(rt::vbOLEDragAutomatic);
        lesson.target(t).setOLEDropMode(usage == 2 ? rt::vbOLEDropAutomatic : rt::vbOLEDropNone);
    }
}

Method refreshMethod(TargetLesson& lesson, RefreshValues values)
{
    Method method{u"Refresh"_s, {u"Refresh使用"_s, u"Refresh未使用"_s}, values.explanation};
    method.select = [&lesson, values] {
        lesson.panel.ShowCounterPanel(values.counterTop);
        if (values.restore)
            values.restore();
        else
            lesson.restoreColours();
    };
    // Copies the handler assigned just above, so this must stay below it: copied earlier, it would
    // be an empty std::function, and calling that throws.
    method.selectUsage = [startAfresh = method.select](int usage) {
        if (firstOrSecond(usage))
            startAfresh();
    };
    // A lesson's own change comes before the check of the usage, the default colour after it; the
    // counting needs usage 1 or 2 in either case.
    method.run = [&lesson, values](int t, int usage) {
        if (values.change)
            values.change(t);
        else if (firstOrSecond(usage))
            lesson.setRefreshColour(t);
        if (!firstOrSecond(usage))
            return;
        countAcrossRefresh(lesson, lesson.panel.counterBox(t), usage, values.split(t, usage),
                           [&lesson, t] { lesson.target(t).Refresh(); });
    };
    return method;
}

Method refreshBehindSpreadsheetMethod(TargetLesson& lesson, Lines explanation)
{
    const auto showAndStartSpreadsheet = [&lesson](int t) {
        lesson.target(t).setVisible(true);
        StartSpreadsheet();
    };
    // Usage 2 never refreshes, so for it the split only decides which number is shown twice: 1000
    // for the first target, 500 for the others.
    const auto split = [](int t, int usage) { return rt::Integer(t == 0 && usage == 2 ? 1000 : 500); };
    return refreshMethod(lesson,
                         {.change = showAndStartSpreadsheet, .split = split, .explanation = std::move(explanation)});
}

Method setFocusMethod(TargetLesson& lesson, SetFocusValues values)
{
    Method method{u"SetFocus"_s, {u"フォーカス"_s}, values.explanation};
    // Otherwise `run` stays empty, so whoever calls it must check it first.
    if (values.targetsTakeFocus)
        method.run = [&lesson](int t, int) { lesson.target(t).SetFocus(); };
    return method;
}

Method showWhatsThisMethod(TargetLesson& lesson, ShowWhatsThisValues values)
{
    Method method{u"ShowWhatsThis"_s, {u"表示"_s}, values.explanation};
    method.select = [&lesson, topic = values.topic] { lesson.panel.show({topic}); };
    // The number is read at each click, so what the learner has typed since the selection counts.
    method.run = [&lesson](int t, int) {
        lesson.target(t).setWhatsThisHelpID(rt::CLng(lesson.panel.Text1.Text()));
        lesson.target(t).ShowWhatsThis();
    };
    return method;
}

Method zOrderMethod(TargetLesson& lesson, ZOrderValues values)
{
    Method method{u"ZOrder"_s, {u"ZOrder 0"_s, u"ZOrder 1"_s}, values.explanation};
    // Without a stack there is no select handler and the targets stay where they are.
    if (values.stack)
        method.select = [&lesson, stack = *values.stack] { lesson.placeTargets(stack); };
    method.run = [&lesson](int t, int usage) {
        // Usage 1 becomes position 0, the front, and usage 2 position 1, the back.
        if (firstOrSecond(usage))
            lesson.target(t).ZOrder(usage - 1);
    };
    return method;
}

// Move takes the top left corner, so half the size is taken off: a control of 100 x 40 centred on
// (300, 200) goes to (250, 180).
void centreOn(rt::Control& control, QPointF at)
{
    control.Move(float(at.x()) - control.Width() / 2, float(at.y()) - control.Height() / 2);
}

void startMoving(LessonWindow& lesson)
{
    readMovePanel(lesson);
    lesson.OffsetX = lesson.OffsetY = 0;
}

// The offsets grow from click to click and are added to the panel's place, not to the target's.
// With left 100 and step 10, usage 1 gives 110, then 120. Usage 2 then shows left 100 again but
// keeps the X offset of 20, so a following usage 3 gives 130. The offsets belong to the lesson, so
// clicks on different targets advance the same ones.
Box nextMove(LessonWindow& lesson, int usage)
{
    readMovePanel(lesson);
    const bool alongX = usage != 2, alongY = usage != 1;
    if (alongX)
        lesson.OffsetX += lesson.StepX;
    if (alongY)
        lesson.OffsetY += lesson.StepY;
    const rt::Integer left = alongX ? lesson.Counter + lesson.OffsetX : lesson.Counter;
    const rt::Integer top = alongY ? lesson.MoveTop + lesson.OffsetY : lesson.MoveTop;
    return {float(left), float(top), float(lesson.MoveWidth), float(lesson.MoveHeight)};
}

// The loop does not return to the event loop between values, so without Refresh the box would not
// show each number as it is reached. Counter and DelayCounter are the lesson's own and are
// overwritten.
void count(LessonWindow& lesson, rt::TextBox& box, rt::Integer from, rt::Integer to)
{
    rt::For(lesson.Counter, from, to, [&] {
        rt::EmptyLoop(lesson.DelayCounter, rt::Integer(1), rt::Integer(10000));
        box.setText(rt::Text(lesson.Counter));
        box.Refresh();
    });
}

// Both counts include `split`: with 1000 they run 1 to 1000 and 1000 to 2000, which makes 2001
// steps. The refresh falls between the two showings of 1000.
void countAcrossRefresh(LessonWindow& lesson, rt::TextBox& box, int usage, rt::Integer split,
                        const std::function<void()>& refresh)
{
    count(lesson, box, 1, split);
    if (usage == 1)
        refresh();
    count(lesson, box, split, 2000);
}

// noteGap changes only the note in Text1; the message box always has one blank after the name.
void reportOLEStartDrag(LessonWindow& lesson, const QString& name, const QString& noteGap)
{
    lesson.panel.Text1.setText(name + noteGap + u"でOLEStartDragイベントが発生。"_s);
    lesson.showNotice(name + u" でOLEStartDragイベントが発生しました。"_s, rt::MsgIcon::Information);
}

} // namespace fw
