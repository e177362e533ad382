/*
 * Builds the lesson whose subject is its own window: the constructor places the label and check
 * box, connects the events and registers the methods. ResetDemo() parks the panel and combos and
 * goes back to pixels. clearance() works out from the frame and the label how far the panel must
 * shift, so it has to be applied again through setOffset() whenever they move, as tightenLayout()
 * does.
 */
#include "lessons/form/form_lesson.h"

#include "framework/colours.h"
#include "lessons/form/drawing_methods.h"
#include "lessons/form/window_methods.h"
#include "runtime/services/help.h"

namespace lessons {
namespace {

// In pixels: below the tallest window that Move or the mouse can make.
constexpr float kOutOfSight = 32767;

// No panel or figure reaches further left or up than this, in pixels.
constexpr QPointF kWorkAreaCorner{430, 105};

// How far right and down the layout reaches on a screen of 800 by 600, in pixels.
constexpr QSizeF kSmallScreenLayout{753, 494};

void transformPlace(rt::Control& control, const QTransform& transform)
{
    // Scaling is about the window's top left corner, so places and sizes shrink by the same factor
    // and the gaps keep their proportion.
    const QRectF to = transform.mapRect(QRectF(control.Left(), control.Top(), control.Width(), control.Height()));
    fw::place(control, {float(to.left()), float(to.top()), float(to.width()), float(to.height())});
}

} // namespace

FormLesson::FormLesson()
    : LessonWindow({
          .controlName = u"Form"_s,
          .headingLeft = 240,
          .methodFrame = {20, 50, 210, 260},
          .methodColumns = {{1, 200, 1250}, {12, 1500, 1500}},
          .usageFrame = {240, 50, 125, 115},
          .resetButtonLeft = 450,
      })
{
    setSizable(true);

    fw::place(Check51, {480, 50, 100, 15});
    Check51.setCaption(u"Form"_s);
    Check51.setBackColor(fw::kWindowColour);
    Check51.setForeColor(0x0000FF);
    Check51.setValue(rt::vbChecked);
    setTabOrder(Option34.widget(), Check51.widget());
    fw::place(Label40, {480, 65, 70, 25});
    Label40.setCaption(u"Form"_s);
    Label40.setBackColor(0x80FF80);

    // The window and the label share one handler. There are no targets to tell apart, so the
    // number passed is 0.
    Click = Label40.Click = [this] { runDemo(0); };
    OLEStartDrag = [this](rt::DataObject&, std::int32_t&) { runStep(&fw::Method::oleStartDrag, 0); };
    F11.Click = [this] { WhatsThisMode(); };
    // Works once: the tick brings the window back and stops the timer, which must be enabled again
    // for the next time.
    Timer1.Tick = [this] {
        setVisible(true);
        Timer1.setEnabled(false);
    };

    using namespace form;
    setMethods({
        circleMethod(*this),    clsMethod(*this),        hideMethod(*this),         lineMethod(*this),
        moveMethod(*this),      oleDragMethod(*this),    paintPictureMethod(*this), pointMethod(*this),
        popupMenuMethod(*this), printFormMethod(*this),  pSetMethod(*this),         refreshMethod(*this),
        scaleMethod(*this),     scaleXMethod(*this),     scaleYMethod(*this),       setFocusMethod(*this),
        showMethod(*this),      textHeightMethod(*this), textWidthMethod(*this),    whatsThisModeMethod(*this),
        zOrderMethod(*this),
    });
}

void FormLesson::InitDemoTargets()
{
    combos.fill();
    rt::setHelpFile(u"C:\\WINDOWS\\HELP\\Windows.hlp"_s);
    Text200.setWhatsThisHelpID(1024);
}

// The window's place, size, picture, drawings and drawing settings are left alone.
void FormLesson::ResetDemo()
{
    // Pixels come first, since Scale leaves its own units behind while the parking distance and
    // clearance() count in pixels.
    setScaleMode(rt::vbPixels);
    parkPanel();
    setPanelFontSize(9);
    panel.setOffset(clearance());
    combos.parkAll(kOutOfSight);
    SetUsageCaptions();
    Option31.setValue(true);
}

void FormLesson::parkPanel() { panel.parkAll(kOutOfSight); }

void FormLesson::setPanelFontSize(float points)
{
    for (int number = 1; number <= 6; ++number)
        panel.box(number).setFontSize(points);
}

QPointF FormLesson::clearance() const
{
    constexpr float gap = 4;
    // The first free point lies 4 right of Frame2 and 4 below Label40. If that is (484, 94), the
    // difference from (430, 105) is (54, -11) and the shift (54, 0): a negative part becomes 0, so
    // panels never move left or up from their rows.
    const QPointF free(Frame2.Left() + Frame2.Width() + gap, Label40.Top() + Label40.Height() + gap);
    const QPoint shift = (free - kWorkAreaCorner).toPoint();
    return QPoint(std::max(0, shift.x()), std::max(0, shift.y()));
}

void FormLesson::tightenLayout()
{
    const QSizeF layout(Text110.Left() + Text110.Width(), Command100.Top() + Command100.Height());
    // The window's inner size is raised to at least 753 by 494, then capped at the present layout,
    // so neither factor exceeds 1. A layout 1000 wide in a window of 600 gets 753 and shrinks by
    // 0.753; in a window of 1200 it stays. Later calls start from the shrunken places and never
    // widen them again.
    const QSizeF room = QSizeF(ScaleWidth(), ScaleHeight()).expandedTo(kSmallScreenLayout).boundedTo(layout);
    const auto squeeze = QTransform::fromScale(room.width() / layout.width(), room.height() / layout.height());
    for (rt::Control* control : std::initializer_list<rt::Control*>{
             &Label100, &Frame1, &Frame2, &Check51, &Label40, &Text200, &Command100, &Command101, &Text100, &Text110})
        transformPlace(*control, squeeze);
    // Frame2 and Label40 have just moved, so the panel on show must follow.
    panel.setOffset(clearance());
}

} // namespace lessons
