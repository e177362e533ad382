#pragma once
// The paint partner's window: a row of colours over the picture, on which the left button draws.
#include <QImage>
#include <QWidget>
#include <functional>

#include "runtime/services/stroke.h"

namespace paint {

class Canvas : public QWidget {
public:
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    void setColour(QColor colour) { colour_ = colour; }
    void draw(const rt::Stroke& stroke);

    std::function<void(const rt::Stroke&)> strokeEnded;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawTo(QPoint point);

    QImage picture_;
    QColor colour_;
    QPolygon path_; // of the stroke under way
};

class PaintWindow : public QWidget {
public:
    PaintWindow();

    Canvas& canvas() const { return *canvas_; }
    void open(const QString& title, const QImage& picture);
    void bringToFront();

private:
    Canvas* canvas_ = new Canvas;
};

} // namespace paint
