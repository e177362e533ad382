#include "runtime/controls/windowless.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace rt {
namespace {

// Stacking keys, shared by all containers: only their order within one container counts.
std::int64_t frontKey = 0;
std::int64_t backKey = 0;

} // namespace

WindowlessControl::WindowlessControl(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), stackOrder_(++frontKey)
{
}

WindowlessControl::~WindowlessControl() = default;

void WindowlessControl::invalidate()
{
    // The container hears of a change only when the event loop runs again. Qt paints every
    // area it knows to be dirty whenever any widget of the window repaints at once, so a
    // counter box's Refresh inside a handler would otherwise show this change too early.
    const QRect area = paintedArea();
    pending_ += shownArea_;
    pending_ += area;
    shownArea_ = area;
    if (flushPosted_)
        return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        &flushContext_, [this] { flush(); }, Qt::QueuedConnection);
}

void WindowlessControl::flush()
{
    flushPosted_ = false;
    if (QWidget* client = Parent().clientWidget(); client && !pending_.isEmpty())
        client->update(pending_);
    pending_ = QRegion();
}

void WindowlessControl::Refresh()
{
    showPending();
    QWidget* client = Parent().clientWidget();
    if (!client)
        return;
    shownArea_ = paintedArea();
    const QRegion area = pending_ + shownArea_;
    pending_ = QRegion();
    client->repaint(area);
}

void WindowlessControl::ZOrder(int position)
{
    stackOrder_ = position == 0 ? ++frontKey : --backKey;
    invalidate();
}

void WindowlessControl::applyGeometry() { invalidate(); }

void WindowlessControl::applyColors()
{
    Control::applyColors();
    invalidate();
}

void WindowlessControl::paintAll(Container& container, QPainter& painter, const QRect& dirty)
{
    std::vector<WindowlessControl*> stack;
    for (Control* c : container.controls())
        if (auto* w = dynamic_cast<WindowlessControl*>(c))
            stack.push_back(w);
    std::sort(stack.begin(), stack.end(),
              [](const WindowlessControl* a, const WindowlessControl* b) { return a->stackOrder_ < b->stackOrder_; });
    for (WindowlessControl* w : stack) {
        if (!w->paintedArea().intersects(dirty))
            continue;
        painter.save();
        w->paint(painter);
        painter.restore();
    }
}

} // namespace rt
