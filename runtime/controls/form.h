#pragma once
// A form: a top-level window whose client area carries a scale (twips by default, a user
// scale after Scale) in which its controls are placed.
#include <QWidget>
#include <functional>

#include "runtime/controls/control.h"
#include "runtime/graphics/colors.h"

namespace rt {

enum ScaleModes { vbUser = 0, vbTwips = 1, vbPixels = 3 };
enum MouseButtons { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

class Form : public QWidget, public Container {
public:
    explicit Form(const QString& name = u"Form1"_s);
    ~Form() override;

    QWidget* clientWidget() override { return this; }
    QPointF toPixels(QPointF units) const override;
    QPointF toUnits(QPointF pixels) const override;

    // Outer size in twips, frame included, kept exactly as set.
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setWidth(float twips);
    void setHeight(float twips);

    // (x1, y1) at the client area's top left corner, (x2, y2) at its bottom right.
    void Scale(float x1, float y1, float x2, float y2);
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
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

    // Runs Load (once), then shows the window centred on the screen.
    void Show();
    void runLoad();
    bool loaded() const { return loaded_; }

    // Events.
    std::function<void()> Load;
    std::function<void()> Click;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(Control& Source, float X, float Y)> DragDrop;

    void droppedOnBackground(Control& source, QPoint pixel) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The background: its windowless controls, beneath the windowed ones.
    void paintEvent(QPaintEvent* event) override;

private:
    void applySize();
    // Places every control again (after the scale or the client size changed).
    void relayout();
    void centre();
    void adoptFrame();
    QSize clientPixels() const;

    float width_ = 0, height_ = 0;
    int scaleMode_ = vbTwips;
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    QString caption_;
    Color backColor_ = 0x8000000F;
    Color foreColor_ = 0x80000012;
    Color fillColor_ = 0;
    bool maxButton_ = true;
    bool loaded_ = false;
    bool pressedOnBackground_ = false;
    QSize frameMargins_;
};

} // namespace rt
