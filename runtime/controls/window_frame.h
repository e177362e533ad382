#pragma once
// A top-level window's place and size on the screen: in twips, the window manager's frame included.
//
// The frame's thickness is known for sure only once the window is on the screen. An X11 window
// manager can tell it before: the window asks as soon as it is made, and shrinks by the frame before
// it is first shown. Otherwise, or if the frame comes out otherwise, the window is as large as its
// outer size until it is on the screen, and then shrinks by the frame.
#include <QMargins>
#include <QObject>
#include <QRectF>
#include <functional>
#include <optional>

class QWidget;

namespace rt {

class WindowFrame : public QObject {
public:
    struct Events {
        // The window has just shrunk by `more` of its frame, which it had not taken into account.
        std::function<void(QMargins more)> framed;
        // The window has come onto the screen, or a part of it has been uncovered.
        std::function<void()> exposed;
    };
    WindowFrame(QWidget& window, Events events);

    // Each value exactly as it was set, until the learner or the window manager changes it.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    // A negative size is run-time error 380. A window that was never moved stands centred.
    void Move(float left, float top, float width, float height);
    void resize(float width, float height);

    // Whether the learner can drag the window's borders.
    void setSizable(bool on);

    // Asks the window manager what frame it will give the window. Once the window's kind is settled:
    // the window gets its own on the display now.
    void askForFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the frame has been taken into account.
    bool known() const { return !margins_.isNull(); }
    QRect outerPixels() const;
    void apply();
    void adoptMargins();
    void shrinkTo(QMargins frame);
    std::optional<QMargins> promisedFrame() const;

    QWidget& window_;
    Events events_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QMargins margins_;
    bool shown_ = false;
    bool exposed_ = false;
    // The window that asked, and the name of the property in which the answer comes.
    struct Question {
        quint32 window, answer;
    };
    std::optional<Question> asked_;
    bool centred_ = true;
    bool sizable_ = false;
};

} // namespace rt
