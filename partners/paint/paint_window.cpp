/*
 * Turns mouse movement into strokes on an image and shows that image in a scrollable window. While
 * the left button is down, each new point joins the path and only the newest piece is painted; the
 * release hands the whole path to strokeEnded and empties it. Strokes from outside enter through
 * the same draw() but leave the path alone. strokeEnded must be set before the user can draw.
 */
#include "partners/paint/paint_window.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

#include "runtime/services/ole_object.h"

namespace paint {
namespace {

QToolButton* colourButton(const QString& name, QColor colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    auto* button = new QToolButton;
    button->setIcon(swatch);
    button->setText(name);
    button->setToolTip(name);
    button->setCheckable(true);
    // Exclusive among buttons with the same parent, which they get when the row takes them in.
    button->setAutoExclusive(true);
    return button;
}

} // namespace

void Canvas::setPicture(const QImage& picture)
{
    picture_ = picture;
    // The widget is as large as the picture, so a mouse position is also a pixel position and the
    // scroll area knows how far to scroll.
    setFixedSize(picture.size());
}

void Canvas::draw(const rt::Stroke& stroke)
{
    stroke.drawOn(picture_);
    update();
}

void Canvas::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, picture_); }

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drawTo(event->pos());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no button of its own, so the buttons held down are asked for instead.
    if (event->buttons() & Qt::LeftButton)
        drawTo(event->pos());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        strokeEnded({colour_, std::exchange(path_, {})});
}

void Canvas::drawTo(QPoint point)
{
    path_ << point;
    // Points A, B, C are painted as A, then A-B, then B-C. A click without movement thus still
    // leaves a dot.
    draw({colour_, path_.size() == 1 ? path_ : QPolygon(path_.last(2))});
}

PaintWindow::PaintWindow()
{
    const std::pair<QString, QColor> colours[] = {
        {u"黒"_s, Qt::black}, {u"赤"_s, Qt::red},    {u"緑"_s, Qt::darkGreen},
        {u"青"_s, Qt::blue},  {u"黄"_s, Qt::yellow}, {u"白"_s, Qt::white},
    };
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    for (const auto& [name, colour] : colours) {
        QToolButton* button = colourButton(name, colour);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, chosen = colour] { canvas_->setColour(chosen); });
    }
    row->addStretch();
    // Finds the first button, black, and clicks it, which both marks it and sets the canvas's
    // first colour. The connections must exist by then.
    findChild<QToolButton*>()->click();

    auto* view = new QScrollArea;
    view->setBackgroundRole(QPalette::Dark);
    // The scroll area takes ownership of the canvas.
    view->setWidget(canvas_);
    canvas_->setCursor(Qt::CrossCursor);
    column->addWidget(view);
}

void PaintWindow::open(const QString& title, const QImage& picture)
{
    setWindowTitle(rt::kPaintClassTitle + u" - "_s + title);
    canvas_->setPicture(picture);
    // At the screen's top right, over the targets' labels: the method list stays free, and the
    // lesson's containers below show each stroke as it is drawn.
    const QRect desk = screen()->availableGeometry();
    // The upper limit is applied last and wins. On a free area of 1920 x 1080, a 100 x 50 picture
    // gives 140 x 120, raised to 260 x 260; a 3000 x 2000 one is cut to 960 x 810.
    const QSize wanted = (picture.size() + QSize(40, 70)).expandedTo({260, 260});
    resize(wanted.boundedTo({desk.width() / 2, desk.height() * 3 / 4}));
    move(desk.right() - width() - 10, desk.top());
    bringToFront();
}

void PaintWindow::bringToFront()
{
    // Clears the minimized state alone, so a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

} // namespace paint
