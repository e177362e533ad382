#pragma once
// A form: a top-level window whose client area is a drawing surface, in whose scale the controls
// are placed.
//
// Changing the scale or the size moves no control. The one exception comes before the learner
// sees anything: a layout made in a user scale is meant for the whole client area, so it is
// squeezed with it when the menu bar or the window manager's frame takes its share.
#include <QTimer>
#include <QWidget>
#include <functional>

#include "runtime/controls/control.h"
#include "runtime/controls/window_frame.h"
#include "runtime/graphics/surface.h"

namespace rt {

enum MouseButtons { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

class Form : public QWidget, public Container, public Surface {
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

    // Keeps a strip above the client area for the menu bar.
    void placeAboveClient(QWidget& menuBar);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& text);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; }
    // Of what Print writes; the controls have fonts of their own.
    float FontSize() const { return fontSize_; }
    void setFontSize(float points);
    void setMaxButton(bool on);

    // Shows the window, in front and active. Load runs first, and anew after the window was closed.
    void Show();
    // The form stays loaded, and the program running.
    void Hide() { hide(); }
    // A form that is not shown can't take the focus: error 5.
    void SetFocus();
    // 0: in front of the other windows, 1: behind them.
    void ZOrder(int position = 0);
    // Raises OLEStartDrag at once; with no data offered the drag ends there.
    void OLEDrag();
    // The next click on a control shows its help topic, and does nothing else.
    void WhatsThisMode();
    // Raises Paint and repaints the whole window at once.
    void Refresh();

    // Events.
    std::function<void()> Load;
    // The window was shown, uncovered or refreshed; a change of a control never raises it.
    std::function<void()> Paint;
    std::function<void()> Click;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(Control& Source, float X, float Y)> DragDrop;
    OLEStartDragEvent OLEStartDrag;

    void droppedOnBackground(Control& source, QPoint pixel) override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The background: the surface, then the windowless controls, beneath the windowed ones.
    void paintEvent(QPaintEvent* event) override;

    Look surfaceLook() const override;
    QSize surfaceSize() const override { return contentsRect().size(); }
    void surfaceChanged() override { update(); }
    void setCoordinates(const CoordinateSystem& scale) override;

private:
    void fitLayout(QSize formerClient);
    void postPaint();
    void raisePaint();

    WindowFrame frame_;
    QWidget* menuBar_ = nullptr;
    bool laidOutInUserScale_ = false;
    QString caption_;
    Color backColor_ = 0x8000000F;
    Color foreColor_ = 0x80000012;
    Color fillColor_ = 0;
    float fontSize_ = 9;
    bool loaded_ = false;
    QTimer exposureBurst_; // runs while exposures follow each other: one uncovering, one Paint
    QRect pressedClient_;  // where the client area lay on the screen at the press; empty for no press
};

} // namespace rt
