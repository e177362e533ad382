#pragma once
// A top-level window's place and size on the screen: in twips, the window manager's frame included.
//
// The frame's thickness is known only once the window is on the screen. Until then the window is
// as large as its outer size; then it shrinks by the frame.
#include <QMargins>
#include <QObject>
#include <QRectF>
#include <functional>

class QWidget;

namespace rt {

class WindowFrame : public QObject {
public:
    struct Events {
        // The window has just shrunk by its frame.
        std::function<void(QMargins frame)> framed;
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

    // Whether the frame has been taken into account.
    bool known() const { return !margins_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect outerPixels() const;
    void apply();
    void adoptMargins();

    QWidget& window_;
    Events events_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QMargins margins_;
    bool centred_ = true;
    bool sizable_ = false;
};

} // namespace rt
