#pragma once
// Something controls stand on: a form (in its scale) or a frame (in twips from its corner).
#include <QPointF>
#include <QRect>
#include <QTransform>
#include <vector>

class QWidget;

namespace rt {

class Control;

class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* clientWidget() = 0;
    // Container units to pixels of the client widget, and back.
    virtual QPointF toPixels(QPointF units) const = 0;
    virtual QPointF toUnits(QPointF pixels) const = 0;
    QTransform unitsToPixels() const;
    // A rectangle in units as whole pixels (edges rounded, so neighbours meet). It reaches right
    // and down from its corner, whichever way the axes run.
    QRect toPixelRect(float left, float top, float width, float height) const;

    const std::vector<Control*>& controls() const { return controls_; }
    void addControl(Control* control) { controls_.push_back(control); }
    void removeControl(Control* control) { std::erase(controls_, control); }

    // A manual drag of `source` was dropped on the background, at a client pixel.
    virtual void droppedOnBackground(Control& /*source*/, QPoint /*pixel*/) {}

private:
    std::vector<Control*> controls_;
};

} // namespace rt
