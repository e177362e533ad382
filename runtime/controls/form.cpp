#include "runtime/controls/form.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "runtime/controls/windowless.h"
#include "runtime/events/dispatch.h"
#include "runtime/graphics/screen.h"

namespace rt {
namespace {

int shiftState(Qt::KeyboardModifiers m)
{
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
    : frame_(*this, {.framed = [this](QMargins frame) { fitLayout(size().grownBy(frame)); },
                     .exposed = [this] { postPaint(); }})
{
    setObjectName(name);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    setBackColor(backColor_);
    setScaleMode(vbTwips);
}

Form::~Form() = default;

void Form::Move(float left, float top, std::optional<float> width, std::optional<float> height)
{
    frame_.Move(left, top, width.value_or(Width()), height.value_or(Height()));
}

float Form::ScaleWidth() const { return float(width() * unitsPerPixel_.width()); }
float Form::ScaleHeight() const { return float(height() * unitsPerPixel_.height()); }

void Form::Scale(float x1, float y1, float x2, float y2)
{
    setUnits(vbUser, {x1, y1}, {double(x2 - x1) / width(), double(y2 - y1) / height()});
    laidOutInUserScale_ = true;
}

void Form::setScaleMode(int mode)
{
    setUnits(mode, {}, mode == vbPixels ? QSizeF(1, 1) : QSizeF(Screen.TwipsPerPixelX(), Screen.TwipsPerPixelY()));
}

void Form::setUnits(int mode, QPointF origin, QSizeF unitsPerPixel)
{
    const QTransform before = unitsToPixels();
    scaleMode_ = mode;
    origin_ = origin;
    unitsPerPixel_ = unitsPerPixel;
    for (Control* control : controls())
        control->convertPlace(before * unitsToPixels().inverted());
}

void Form::fitLayout(QSize formerClient)
{
    if (!laidOutInUserScale_)
        return;
    const double x = double(width()) / formerClient.width(), y = double(height()) / formerClient.height();
    if (scaleMode_ == vbUser)
        unitsPerPixel_ = {unitsPerPixel_.width() / x, unitsPerPixel_.height() / y};
    for (Control* control : controls()) {
        if (scaleMode_ != vbUser)
            control->convertPlace(QTransform::fromScale(x, y));
        control->applyGeometry();
    }
}

QPointF Form::toPixels(QPointF units) const
{
    const QPointF from = units - origin_;
    return {from.x() / unitsPerPixel_.width(), from.y() / unitsPerPixel_.height()};
}

QPointF Form::toUnits(QPointF pixels) const
{
    return origin_ + QPointF(pixels.x() * unitsPerPixel_.width(), pixels.y() * unitsPerPixel_.height());
}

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

void Form::setMaxButton(bool on)
{
    maxButton_ = on;
    setWindowFlag(Qt::WindowMaximizeButtonHint, on);
}

void Form::Show()
{
    if (!std::exchange(loaded_, true) && Load)
        dispatch(Load);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::Refresh()
{
    raisePaint();
    for (Control* control : controls())
        control->showPending();
    repaint();
}

// Exposures come in bursts, and inside Qt's painting: the handler runs once, afterwards.
void Form::postPaint()
{
    if (!Paint || std::exchange(paintPosted_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            raisePaint();
            paintPosted_ = false;
        },
        Qt::QueuedConnection);
}

void Form::raisePaint()
{
    if (Paint)
        dispatch(Paint);
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    WindowlessControl::paintAll(*this, painter, event->rect());
}

void Form::mousePressEvent(QMouseEvent* event)
{
    pressedClient_ = geometry();
    if (MouseDown) {
        const QPointF u = toUnits(event->position());
        const int button = buttonOf(event->button());
        const int shift = shiftState(event->modifiers());
        dispatch([&] { MouseDown(button, shift, float(u.x()), float(u.y())); });
    }
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    // MouseDown may have moved the window away from under the pointer.
    const QRect pressed = std::exchange(pressedClient_, {});
    const bool clicked = !pressed.isEmpty() && (rect().contains(event->position().toPoint()) ||
                                                pressed.contains(event->globalPosition().toPoint()));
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
