/*
 * Builds one fw::Method record per window-level demonstration: name, usage captions, explanation
 * text and the callbacks that carry it out. Choosing a method or a usage prepares the panel or the
 * second window through select or selectUsage, and run then performs the call for the chosen
 * usage. Usages count from 1 in the order of their captions. The callbacks hold the lesson by
 * reference, so the lesson must outlive the records.
 */
#include "lessons/form/window_methods.h"

#include "framework/common_methods.h"
#include "framework/drawing_steps.h"
#include "framework/spreadsheet.h"
#include "lessons/form/form_texts.h"
#include "runtime/events/msgbox.h"
#include "runtime/graphics/screen.h"
#include "runtime/services/printing.h"

namespace lessons::form {
namespace {

// At the usual size "10000" and the OLEStartDrag note are wider than their boxes.
constexpr float kSmallType = 7.5;

// Whatever is typed or summed up, enough of the title bar stays on the screen to drag the window back.
void moveWithinReach(FormLesson& lesson, const fw::Box& to)
{
    // The left limit lets a wide window hang off the screen until 2400 twips of its right end
    // remain: a width of 10000 gives -7600. A window narrower than 2400 stops at 0 instead.
    // std::clamp needs its lower bound not above its upper one, so the screen must measure at
    // least 2400 twips each way.
    constexpr float kInSight = 2400; // twips
    const float left = std::clamp(to.left, std::min(0.0f, kInSight - to.width), rt::Screen.Width() - kInSight);
    const float top = std::clamp(to.top, 0.0f, rt::Screen.Height() - kInSight);
    lesson.Move(left, top, to.width, to.height);
    lesson.tightenLayout();
}

} // namespace

fw::Method hideMethod(FormLesson& lesson)
{
    // The timer is armed before Hide, so its interval of 5000 is already running while the window
    // is out of sight. What happens when it fires is not set here.
    fw::Method method{.name = u"Hide"_s, .explanation = hideText()};
    method.run = [&lesson](int, int) {
        lesson.Timer1.setInterval(5000);
        lesson.Timer1.setEnabled(true);
        lesson.Hide();
    };
    return method;
}

// The panel's values are twips on the screen.
fw::Method moveMethod(FormLesson& lesson)
{
    fw::Method method{u"Move"_s, {u"X軸方向"_s, u"Y軸方向"_s, u"XおよびY軸方向"_s, u"リセット"_s}, moveText()};
    method.select = [&lesson] {
        // Choosing the method fills the panel with starting values before startMoving begins the
        // series that nextMove continues in run.
        lesson.panel.ShowMovePanel(450, {100, 100, 10000, 8000, 200, 200});
        lesson.setPanelFontSize(kSmallType);
        fw::startMoving(lesson);
    };
    method.run = [&lesson](int, int usage) {
        // Usage 4 is the reset and takes a fixed box; the other usages take their next box from
        // the framework. Both go through moveWithinReach, so typed values cannot put the window
        // out of reach.
        moveWithinReach(lesson, usage == 4 ? fw::Box{1000, 400, 10000, 8250} : fw::nextMove(lesson, usage));
    };
    // The pointer's pixels are taken for twips; the Click that follows brings the window back.
    method.mouseDown = [&lesson](int usage, int, QPointF at) {
        // Half the size is subtracted to centre the window on the pointer: x = 300 with a width of
        // 10000 gives a left edge of -4700. This move is not clamped.
        if (usage == 4)
            lesson.Move(float(at.x()) - lesson.Width() / 2, float(at.y()) - lesson.Height() / 2);
    };
    return method;
}

fw::Method oleDragMethod(FormLesson& lesson)
{
    fw::Method method{u"OLEDrag"_s, {u"OLEDragの実行"_s}, oleDragText()};
    method.select = [&lesson] {
        lesson.panel.show({{1, {500, 122, 200, 20}, QString(), u"OLEDragイベント"_s, {0, -17, 120}}});
        lesson.setPanelFontSize(kSmallType);
    };
    method.run = [&lesson](int, int usage) {
        // Usages 1 and 2 start the drag; higher ones do nothing. The start of the drag is reported
        // separately, by oleStartDrag below.
        if (usage <= 2)
            lesson.OLEDrag();
    };
    method.oleStartDrag = [&lesson](int) { fw::reportOLEStartDrag(lesson, u"Form"_s); };
    return method;
}

fw::Method popupMenuMethod(FormLesson& lesson)
{
    fw::Method method{u"PopupMenu"_s, {u"メソッド使用せず"_s, u"マウスの位置"_s, u"指定の位置"_s}, popupMenuText()};
    // The panel follows the usage, not the method: only usage 3 needs the two position boxes, and
    // usages 1 and 2 put the panel away. Usage 4 leaves it as it was.
    method.selectUsage = [&lesson](int usage) {
        constexpr fw::CaptionPlace beside{-110, 3, 110};
        if (usage <= 2)
            lesson.parkPanel();
        else if (usage == 3)
            lesson.panel.show({
                {1, {540, 110, 100, 20}, u"10"_s, u"表示する X の位置 ="_s, beside},
                {2, {540, 150, 100, 20}, u"10"_s, u"表示する Y の位置 ="_s, beside},
            });
    };
    // Usage 1 does nothing here, because its menu comes from the right button in mouseDown. Usage
    // 2 gives Popup no position, and usage 3 gives it the point typed in the panel.
    method.run = [&lesson](int, int usage) {
        if (usage == 2)
            lesson.F10.Popup();
        else if (usage == 3)
            lesson.F10.Popup(fw::typedPoint(lesson.panel));
    };
    // The usage is ignored, so a right press opens the menu at the pointer whichever one is
    // selected.
    method.mouseDown = [&lesson](int, int button, QPointF at) {
        if (button == rt::vbRightButton)
            lesson.F10.Popup(at);
    };
    return method;
}

fw::Method printFormMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"PrintForm"_s, .explanation = printFormText()};
    method.run = [&lesson](int, int) {
        // A printing failure raised as a RuntimeError becomes a notice in the window; other
        // exceptions pass through to the caller.
        try {
            rt::PrintForm(lesson);
        } catch (const rt::RuntimeError&) {
            lesson.showNotice(u"フォームの印刷ができません。"_s);
        }
    };
    return method;
}

// The spreadsheet comes up over the window while it counts; Show brings the window back at the end.
fw::Method refreshMethod(FormLesson& lesson)
{
    fw::Method method{u"Refresh"_s, {u"Refresh使用"_s, u"Refresh未使用"_s}, refreshText()};
    method.select = [&lesson] { lesson.panel.show({{1, {555, 200, 60, 20}, u"0"_s, u"Count10="_s, {0, -15, 60}}}); };
    method.run = [&lesson](int, int usage) {
        // The spreadsheet starts for every usage, even those above 2, which then leave without
        // counting or calling Show.
        fw::StartSpreadsheet();
        if (usage > 2)
            return;
        // Usage 1 passes 500 and usage 2 passes 1000; the call to Refresh is handed over as a
        // callback for the framework to use.
        fw::countAcrossRefresh(lesson, lesson.panel.Text1, usage, rt::Integer(usage == 1 ? 500 : 1000),
                               [&lesson] { lesson.Refresh(); });
        lesson.Show();
    };
    return method;
}

fw::Method setFocusMethod(FormLesson& lesson)
{
    fw::Method method{u"SetFocus"_s, {u"フォーカス"_s}, setFocusText()};
    // Form2 is shown on selection so that run has a visible window to give the focus to.
    method.select = [&lesson] { lesson.Form2.Show(); };
    method.run = [&lesson](int, int) { lesson.Form2.SetFocus(); };
    return method;
}

fw::Method showMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"Show"_s, .explanation = showText()};
    method.run = [&lesson](int, int) { lesson.Form2.Show(); };
    return method;
}

fw::Method whatsThisModeMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"WhatsThisMode"_s, .explanation = whatsThisModeText(), .optionWidth = 1600};
    method.run = [&lesson](int, int) { lesson.WhatsThisMode(); };
    return method;
}

fw::Method zOrderMethod(FormLesson& lesson)
{
    fw::Method method{u"ZOrder"_s, {u"ZOrder 0"_s, u"ZOrder 1"_s}, zOrderText()};
    method.select = [&lesson] { lesson.Form2.Show(); };
    method.run = [&lesson](int, int usage) {
        // Usages 1 and 2 become the positions 0 (front) and 1 (back). Form2, shown on selection,
        // gives the lesson window something to pass in front of or behind.
        if (usage <= 2)
            lesson.ZOrder(usage - 1);
    };
    return method;
}

} // namespace lessons::form
