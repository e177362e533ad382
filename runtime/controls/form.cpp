#include "runtime/controls/form.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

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
{
    setObjectName(name);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    setBackColor(backColor_);
    // A start-up size of a small window until the lesson sets its own.
    width_ = float(Screen.TwipsPerPixelX() * 400);
    height_ = float(Screen.TwipsPerPixelY() * 300);
    applySize();
}

Form::~Form() = default;

QSize Form::clientPixels() const
{
    const int w = int(std::lround(double(width_) / Screen.TwipsPerPixelX())) - frameMargins_.width();
    const int h = int(std::lround(double(height_) / Screen.TwipsPerPixelY())) - frameMargins_.height();
    return QSize(std::max(1, w), std::max(1, h));
}

void Form::applySize()
{
    setFixedSize(clientPixels());
    relayout();
}

void Form::relayout()
{
    for (Control* c : controls())
        c->applyGeometry();
}

void Form::setWidth(float twips)
{
    width_ = twips;
    applySize();
}
void Form::setHeight(float twips)
{
    height_ = twips;
    applySize();
}

float Form::ScaleWidth() const
{
    switch (scaleMode_) {
    case vbUser: return scaleWidth_;
    case vbPixels: return float(width());
    default: return float(width() * Screen.TwipsPerPixelX());
    }
}

float Form::ScaleHeight() const
{
    switch (scaleMode_) {
    case vbUser: return scaleHeight_;
    case vbPixels: return float(height());
    default: return float(height() * Screen.TwipsPerPixelY());
    }
}

void Form::Scale(float x1, float y1, float x2, float y2)
{
    scaleMode_ = vbUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
    relayout();
}

void Form::setScaleMode(int mode)
{
    scaleMode_ = mode;
    scaleLeft_ = scaleTop_ = 0;
    relayout();
}

QPointF Form::toPixels(QPointF u) const
{
    const double sw = double(ScaleWidth()), sh = double(ScaleHeight());
    const double x = sw == 0 ? 0 : (u.x() - double(scaleLeft_)) * width() / sw;
    const double y = sh == 0 ? 0 : (u.y() - double(scaleTop_)) * height() / sh;
    return {x, y};
}

QPointF Form::toUnits(QPointF p) const
{
    const double x = double(scaleLeft_) + p.x() * double(ScaleWidth()) / std::max(1, width());
    const double y = double(scaleTop_) + p.y() * double(ScaleHeight()) / std::max(1, height());
    return {x, y};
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

void Form::runLoad()
{
    if (loaded_)
        return;
    loaded_ = true;
    if (Load)
        dispatch(Load);
}

void Form::centre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = size() + frameMargins_;
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void Form::Show()
{
    runLoad();
    centre();
    show();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    adoptFrame();
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    adoptFrame();
}

// The window manager's frame is known only once the window is shown, and with some window
// managers only when they have placed it: keep the outer size the lesson set, centred.
void Form::adoptFrame()
{
    if (!isVisible())
        return;
    const QSize margins = frameGeometry().size() - geometry().size();
    if (margins != frameMargins_ && margins.width() >= 0 && margins.height() >= 0) {
        frameMargins_ = margins;
        applySize();
        centre();
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void Form::paintEvent(QPaintEvent* event)
{
    // By the first paint the window manager has framed the window: adopt its frame after this
    // paint, not inside it.
    if (isWindow() && frameGeometry().size() - geometry().size() != frameMargins_)
        QMetaObject::invokeMethod(this, &Form::adoptFrame, Qt::QueuedConnection);
    QPainter painter(this);
    WindowlessControl::paintAll(*this, painter, event->rect());
}

void Form::mousePressEvent(QMouseEvent* event)
{
    pressedOnBackground_ = true;
    if (MouseDown) {
        const QPointF u = toUnits(event->position());
        const int button = buttonOf(event->button());
        const int shift = shiftState(event->modifiers());
        dispatch([&] { MouseDown(button, shift, float(u.x()), float(u.y())); });
    }
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = pressedOnBackground_ && rect().contains(event->position().toPoint());
    pressedOnBackground_ = false;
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
