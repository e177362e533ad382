#include "runtime/controls/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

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

xcb_connection_t* x11()
{
    const auto* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return display ? display->connection() : nullptr;
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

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

// As the X11 window managers' conventions have it: the window manager answers in a property of the
// window, even before the window is shown.
void WindowFrame::askForFrame()
{
    xcb_connection_t* connection = x11();
    if (!connection)
        return;
    const auto window = xcb_window_t(window_.winId());
    const auto intern = [connection](std::string_view name) {
        return xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data());
    };
    const xcb_intern_atom_cookie_t question = intern("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t answer = intern("_NET_FRAME_EXTENTS");
    const auto questionAtom = owned(xcb_intern_atom_reply(connection, question, nullptr));
    const auto answerAtom = owned(xcb_intern_atom_reply(connection, answer, nullptr));
    if (!questionAtom || !answerAtom)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = questionAtom->atom;
    xcb_send_event(connection, 0, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    asked_ = Question{window, answerAtom->atom};
}

std::optional<QMargins> WindowFrame::promisedFrame() const
{
    xcb_connection_t* connection = x11();
    if (!asked_ || !connection || xcb_window_t(window_.winId()) != asked_->window)
        return {};
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, asked_->window, asked_->answer, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return {};
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get())); // left, right, top, bottom
    // In the display's pixels, which Qt may scale.
    const qreal ratio = window_.devicePixelRatioF();
    const auto side = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
    return QMargins(side(sides[0]), side(sides[2]), side(sides[1]), side(sides[3]));
}

void WindowFrame::shrinkTo(QMargins frame)
{
    const QMargins more = frame - margins_;
    margins_ = frame;
    apply();
    events_.framed(more);
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = window_.windowHandle();
    // Polished once, before the window and its controls are first shown: each is laid out once.
    if (watched == &window_ && event->type() == QEvent::Polish && !known())
        if (const std::optional<QMargins> frame = promisedFrame(); frame && !frame->isNull())
            shrinkTo(*frame);
    if (watched == &window_ && event->type() == QEvent::Show) {
        handle->installEventFilter(this);
        // While the window was hidden, an event loop (a message box of Load's) may have handed it
        // the display's late reports of where it had been: it goes on the screen where it was put.
        if (!std::exchange(shown_, true))
            apply();
    }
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
    if (!std::exchange(exposed_, true) && margins != margins_)
        shrinkTo(margins);
    margins_ = margins;
}

} // namespace rt
