/*
 * Joins a top-level Qt window to a scaled drawing surface and to the controls placed on it. Mouse
 * positions pass through toUnits before a handler sees them, and places pass through toPixels the
 * other way; both allow for the margin that is kept for the menu bar. When the window frame or the
 * menu bar takes space, fitLayout refits the scale and places the controls again. Handlers run
 * through dispatch, and Paint after an exposure is queued first, so that it runs outside Qt's
 * painting.
 */
#include "runtime/controls/form.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWhatsThis>
#include <utility>

#include "runtime/controls/windowless.h"
#include "runtime/events/dispatch.h"
#include "runtime/graphics/text.h"
#include "runtime/language/errors.h"

namespace rt {
namespace {

int shiftState(Qt::KeyboardModifiers m)
{
    // The keys are separate bits that add up: Shift with Alt gives 1 | 4 = 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return vbLeftButton;
    }
}

} // namespace

Form::Form(const QString& name)
    : frame_(*this, {.framed = [this](QMargins more) { fitLayout(surfaceSize().grownBy(more)); },
                     .exposed = [this] { postPaint(); }})
{
    setObjectName(name);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    setBackColor(backColor_);
    exposureBurst_.setSingleShot(true);
    exposureBurst_.setInterval(300);
    frame_.askForFrame();
}

Form::~Form() = default;

void Form::Move(float left, float top, std::optional<float> width, std::optional<float> height)
{
    // A size that is left out stays at its current value.
    frame_.Move(left, top, width.value_or(Width()), height.value_or(Height()));
}

// --- The client area ---------------------------------------------------------------------

QPointF Form::toPixels(QPointF units) const { return coordinates().toPixels(units) + contentsRect().topLeft(); }
QPointF Form::toUnits(QPointF pixels) const { return coordinates().toUnits(pixels - contentsRect().topLeft()); }

void Form::setCoordinates(const CoordinateSystem& scale)
{
    // The old transform must be taken before the surface changes. Old units go to pixels and from
    // there to new units, so each control keeps its pixel: from 15 units a pixel to 1 unit a
    // pixel, a place at 150 is pixel 10 and becomes 10.
    const QTransform before = unitsToPixels();
    Surface::setCoordinates(scale);
    const QTransform oldToNew = before * unitsToPixels().inverted();
    for (Control* control : controls())
        control->convertPlace(oldToNew);
    // Once set, the flag stays, also after a return to a fixed unit, because fitLayout has to know
    // how the controls were laid out.
    laidOutInUserScale_ |= scale.mode() == vbUser;
}

void Form::placeAboveClient(QWidget& menuBar)
{
    // Taken before the margin is set, which shrinks surfaceSize; fitLayout needs the size from
    // before.
    const QSize formerClient = surfaceSize();
    menuBar_ = &menuBar;
    menuBar.resize(width(), menuBar.sizeHint().height());
    setContentsMargins(0, menuBar.height(), 0, 0);
    fitLayout(formerClient);
}

// Shrinking the client from 400 by 300 to 400 by 270 gives the factors 1 and 0.9, so a control at
// 100 from the top moves to 90. The scale is set through Surface directly: the form's own
// setCoordinates would convert the controls to hold their pixels and so work against the squeeze.
void Form::fitLayout(QSize formerClient)
{
    const QSizeF client = surfaceSize();
    // Nothing was laid out in an empty area, so there is nothing to squeeze.
    const QTransform squeeze = formerClient.isEmpty() ? QTransform()
                                                      : QTransform::fromScale(client.width() / formerClient.width(),
                                                                              client.height() / formerClient.height());
    // A user scale is squeezed itself; under a fixed unit the controls are.
    Surface::setCoordinates(coordinates().refitted(formerClient, surfaceSize()));
    // Every control is placed again, converted or not, since its units may now stand for other
    // pixels.
    for (Control* control : controls()) {
        if (laidOutInUserScale_ && ScaleMode() != vbUser)
            control->convertPlace(squeeze);
        control->applyGeometry();
    }
}

Surface::Look Form::surfaceLook() const
{
    QFont printFont = font();
    printFont.setPointSizeF(double(fontSize_));
    return {backColor_, foreColor_, printFont};
}

// --- Properties and methods --------------------------------------------------------------

void Form::setCaption(const QString& text)
{
    caption_ = text;
    setWindowTitle(text);
}

void Form::setBackColor(Color c)
{
    backColor_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c));
    setPalette(pal);
}

void Form::setFontSize(float points)
{
    checkFontSize(points);
    fontSize_ = points;
}

void Form::setMaxButton(bool on) { setWindowFlag(Qt::WindowMaximizeButtonHint, on); }

void Form::Show()
{
    // The flag is set before Load runs, so a Show inside the Load handler does not raise Load a
    // second time.
    if (!std::exchange(loaded_, true) && Load)
        dispatch(Load);
    show();
    SetFocus();
}

void Form::SetFocus()
{
    if (!isVisible())
        rt::raise(ErrorNumber::InvalidCall);
    // Clears only the minimized bit, so a window that was maximized as well stays so.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void Form::ZOrder(int position)
{
    if (position == 0)
        raise();
    else
        lower();
}

void Form::OLEDrag() { runOLEDrag(*this, OLEStartDrag); }

void Form::WhatsThisMode() { QWhatsThis::enterWhatsThisMode(); }

void Form::Refresh()
{
    // Paint runs before the repaint, so what its handler draws is already part of it.
    raisePaint();
    for (Control* control : controls())
        control->showPending();
    repaint();
}

// --- Events ------------------------------------------------------------------------------

bool Form::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close: loaded_ = false; break;
    case QEvent::Resize:
        // The menu bar's width follows the window; its height stays, and with it the top margin.
        if (menuBar_)
            menuBar_->resize(width(), menuBar_->height());
        break;
    // The widgets have no help texts of their own, so both questions rise to the form.
    case QEvent::QueryWhatsThis: event->accept(); return true;
    case QEvent::WhatsThis:
        if (Control* control = Control::fromWidget(childAt(static_cast<QHelpEvent*>(event)->pos()))) {
            control->ShowWhatsThis();
            event->accept();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::event(event);
}

// Exposures come in bursts, over several passes of the event loop too, and inside Qt's painting:
// the handler runs once, at the first of them, afterwards.
void Form::postPaint()
{
    if (!Paint)
        return;
    // Has to be read before start, which makes the timer active. Each exposure restarts the 300
    // ms: exposures at 0, 200 and 450 ms raise one Paint, and one at 800 ms begins a new burst.
    const bool burstGoesOn = exposureBurst_.isActive();
    exposureBurst_.start();
    if (!burstGoesOn)
        QMetaObject::invokeMethod(
            this, [this] { raisePaint(); }, Qt::QueuedConnection);
}

void Form::raisePaint()
{
    if (Paint)
        dispatch(Paint);
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The surface draws from the client corner. The windowless controls get an untranslated
    // painter, because toPixels already adds that corner to their places.
    painter.translate(contentsRect().topLeft());
    paintSurface(painter);
    painter.resetTransform();
    WindowlessControl::paintAll(*this, painter, event->rect());
}

void Form::mousePressEvent(QMouseEvent* event)
{
    // Noted before the handler runs, which may move or resize the form; the release compares
    // against it.
    pressedClient_ = geometry();
    if (MouseDown) {
        const QPointF u = toUnits(event->position());
        const int button = buttonOf(event->button());
        const int shift = shiftState(event->modifiers());
        dispatch([&] { MouseDown(button, shift, float(u.x()), float(u.y())); });
    }
}

// The second press of a double click is no click of its own: it raises neither MouseDown nor Click.
void Form::mouseDoubleClickEvent(QMouseEvent*) {}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    // A window that MouseDown took away from under the pointer is clicked wherever the press ends.
    const QRect pressed = std::exchange(pressedClient_, {});
    // A release outside a window that has stayed in place is no click. The second release of a
    // double click finds no stored press and so raises nothing.
    const bool clicked = !pressed.isEmpty() && (rect().contains(event->position().toPoint()) || geometry() != pressed);
    if (clicked && Click)
        dispatch(Click);
}

void Form::droppedOnBackground(Control& source, QPoint pixel)
{
    if (!DragDrop)
        return;
    const QPointF u = toUnits(QPointF(pixel));
    dispatch([&] { DragDrop(source, float(u.x()), float(u.y())); });
}

} // namespace rt
