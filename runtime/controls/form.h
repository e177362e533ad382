#pragma once
// A form: a top-level window whose client area carries a scale (twips by default, a user
// scale after Scale) in which its controls are placed.
//
// Changing the scale or the size moves no control. The one exception comes before the learner
// sees anything: a layout made in a user scale is meant for the whole client area, so it is
// squeezed with it when the window manager's frame takes its share.
#include <QWidget>
#include <functional>

#include "runtime/controls/control.h"
#include "runtime/controls/window_frame.h"
#include "runtime/graphics/colors.h"
#include "runtime/graphics/scale.h"

namespace rt {

enum MouseButtons { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

class Form : public QWidget, public Container {
public:
    explicit Form(const QString& name = u"Form1"_s);
    ~Form() override;

    QWidget* clientWidget() override { return this; }
    QPointF toPixels(QPointF units) const override;
    QPointF toUnits(QPointF pixels) const override;

    // Place and outer size on the screen, in twips whatever the scale. A form that is given no
    // place first shows centred.
    float Left() const { return frame_.Left(); }
    float Top() const { return frame_.Top(); }
    float Width() const { return frame_.Width(); }
    float Height() const { return frame_.Height(); }
    void setWidth(float twips) { frame_.resize(twips, Height()); }
    void setHeight(float twips) { frame_.resize(Width(), twips); }
    void Move(float left, float top, std::optional<float> width = {}, std::optional<float> height = {});
    void setSizable(bool on) { frame_.setSizable(on); }

    // (x1, y1) at the client area's top left corner, (x2, y2) at its bottom right. The units
    // keep their size when the form is resized.
    void Scale(float x1, float y1, float x2, float y2);
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    float ScaleLeft() const { return float(origin_.x()); }
    float ScaleTop() const { return float(origin_.y()); }
    float ScaleWidth() const;
    float ScaleHeight() const;

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& text);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; }
    bool MaxButton() const { return maxButton_; }
    void setMaxButton(bool on);

    // Runs Load (once), then shows the window, in front and active.
    void Show();
    // Raises Paint and repaints the whole window at once.
    void Refresh();

    // Events.
    std::function<void()> Load;
    // The window was shown, uncovered or refreshed; a change of a control never raises it.
    std::function<void()> Paint;
    std::function<void()> Click;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(Control& Source, float X, float Y)> DragDrop;

    void droppedOnBackground(Control& source, QPoint pixel) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The background: its windowless controls, beneath the windowed ones.
    void paintEvent(QPaintEvent* event) override;

private:
    void setUnits(int mode, QPointF origin, QSizeF unitsPerPixel);
    void fitLayout(QSize formerClient);
    void postPaint();
    void raisePaint();

    WindowFrame frame_;
    int scaleMode_ = vbTwips;
    QPointF origin_;
    QSizeF unitsPerPixel_{1, 1};
    bool laidOutInUserScale_ = false;
    QString caption_;
    Color backColor_ = 0x8000000F;
    Color foreColor_ = 0x80000012;
    Color fillColor_ = 0;
    bool maxButton_ = true;
    bool loaded_ = false;
    bool paintPosted_ = false;
    QRect pressedClient_; // where the client area lay on the screen at the press; empty for no press
};

} // namespace rt
