#include "runtime/controls/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "runtime/graphics/screen.h"
#include "runtime/language/errors.h"

namespace rt {
namespace {

// Leaves a title bar and borders that the pointer can take hold of.
constexpr QSize kSmallestInside{120, 30};

int pixelsOf(float twips, double twipsPerPixel) { return qRound(double(twips) / twipsPerPixel); }

// `asked` for as long as the window is where that put it.
float twipsOf(int pixels, float asked, double twipsPerPixel)
{
    return pixels == pixelsOf(asked, twipsPerPixel) ? asked : float(pixels * twipsPerPixel);
}

// Twips count from the corner of the screen that Screen describes.
QPoint screenCorner() { return QGuiApplication::primaryScreen()->geometry().topLeft(); }

} // namespace

WindowFrame::WindowFrame(QWidget& window, Events events) : window_(window), events_(std::move(events))
{
    window_.installEventFilter(this);
    resize(6000, 4500);
}

QRect WindowFrame::outerPixels() const { return (window_.geometry() + margins_).translated(-screenCorner()); }

float WindowFrame::Left() const { return twipsOf(outerPixels().left(), left_, Screen.TwipsPerPixelX()); }
float WindowFrame::Top() const { return twipsOf(outerPixels().top(), top_, Screen.TwipsPerPixelY()); }
float WindowFrame::Width() const { return twipsOf(outerPixels().width(), width_, Screen.TwipsPerPixelX()); }
float WindowFrame::Height() const { return twipsOf(outerPixels().height(), height_, Screen.TwipsPerPixelY()); }

void WindowFrame::Move(float left, float top, float width, float height)
{
    if (width < 0 || height < 0)
        raise(ErrorNumber::InvalidPropertyValue);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    centred_ = false;
    apply();
}

void WindowFrame::resize(float width, float height)
{
    const bool centred = centred_ && !window_.isVisible();
    if (centred)
        Move((Screen.Width() - width) / 2, (Screen.Height() - height) / 2, width, height);
    else
        Move(Left(), Top(), width, height);
    centred_ = centred;
}

void WindowFrame::setSizable(bool on)
{
    sizable_ = on;
    resize(Width(), Height());
}

void WindowFrame::apply()
{
    const double x = Screen.TwipsPerPixelX(), y = Screen.TwipsPerPixelY();
    const QRect outer(pixelsOf(left_, x), pixelsOf(top_, y), pixelsOf(width_, x), pixelsOf(height_, y));
    QRect inner = outer.translated(screenCorner()) - margins_;
    inner.setSize(inner.size().expandedTo(kSmallestInside));
    window_.setFixedSize(sizable_ ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : inner.size());
    window_.setGeometry(inner);
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = window_.windowHandle();
    if (watched == &window_ && event->type() == QEvent::Show)
        handle->installEventFilter(this);
    if (watched != handle || !handle->isExposed())
        return false;
    if (event->type() == QEvent::Expose || event->type() == QEvent::Move || event->type() == QEvent::FocusIn)
        adoptMargins();
    if (event->type() == QEvent::Expose)
        events_.exposed();
    return false;
}

// Only while the window is exposed: before that the window manager is still taking it over, so
// the margins can be nonsense and a new place may be lost. And asked of the QWindow: the widget's
// frameGeometry() is a copy made at the last move, which can be older than the frame.
void WindowFrame::adoptMargins()
{
    const QMargins margins = window_.windowHandle()->frameMargins();
    if (margins.isNull())
        return;
    const bool first = !known();
    margins_ = margins;
    if (first) {
        apply();
        events_.framed(margins);
    }
}

} // namespace rt
