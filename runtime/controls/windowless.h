#pragma once
// Windowless controls (Shape, Line): they have no window of their own and raise no events.
// Their container paints them on its background, beneath its windowed controls, in their
// stacking order among the other windowless controls; a press on one lands on whatever lies
// beneath it (the form, or a windowed control).
#include <QObject>
#include <QRect>
#include <QRegion>
#include <cstdint>

#include "runtime/controls/control.h"

class QPainter;

namespace rt {

class WindowlessControl : public Control {
public:
    WindowlessControl(Container& parent, QString name, int index = -1);
    ~WindowlessControl() override;

    // Repaints the control's area of its container at once, inside the running handler.
    void Refresh() override;
    // 0: in front of the other windowless controls of its container, 1: behind them.
    void ZOrder(int position = 0) override;
    // A new place shows when the event loop runs next (or at a Refresh).
    void applyGeometry() override;

    // The client pixels that the control covers.
    virtual QRect paintedArea() const = 0;

    // The container's paint: draws its windowless controls back to front, those that meet
    // `dirty` (client pixels). Every container whose widget can carry them calls it.
    static void paintAll(Container& container, QPainter& painter, const QRect& dirty);

protected:
    // Draws the control in the client pixels of its container.
    virtual void paint(QPainter& painter) = 0;
    void applyColors() override;
    // The control's look changed: its old and new areas need painting.
    void invalidate();

private:
    void flush();

    std::int64_t stackOrder_;
    QRect shownArea_; // the area the container last heard about
    QRegion pending_; // areas still to tell the container about
    bool flushPosted_ = false;
    QObject flushContext_; // drops a posted flush when the control goes away
};

} // namespace rt
