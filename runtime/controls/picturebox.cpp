#include "runtime/controls/picturebox.h"

#include <QFrame>
#include <QPainter>

#include "runtime/controls/click_widget.h"

namespace rt {

class PictureBox::Widget : public ClickOnRelease<QFrame> {
public:
    Widget(QWidget* parent, PictureBox& box) : ClickOnRelease(parent, &box), box_(box)
    {
        setFrameStyle(WinPanel | Sunken);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (hasFocus()) {
            painter.setClipRegion(QRegion(rect()) - contentsRect());
            painter.fillRect(rect(), Qt::white);
            painter.setPen(QPen(Qt::black, 2 * frameWidth(), Qt::DotLine));
            painter.drawRect(rect());
        } else {
            drawFrame(&painter);
        }
        painter.setClipRect(contentsRect());
        painter.translate(contentsRect().topLeft());
        box_.paintSurface(painter);
    }

private:
    PictureBox& box_;
};

PictureBox::PictureBox(Container& parent, const QString& name, int index) : Control(parent, name, index)
{
    setWidget(new Widget(parent.clientWidget(), *this));
    setOLEContents({
        .format = vbCFBitmap,
        .give = [this] { return Picture().isEmpty() ? QVariant() : QVariant(Picture().image()); },
        .take = [this](const QVariant& image) { setPicture(rt::Picture(image.value<QImage>())); },
    });
}

// A user scale names the corners of the box: it spans the box at every size, whether its Width and
// Height change or its form is fitted into the window manager's frame. A fixed unit keeps its size.
void PictureBox::applyGeometry()
{
    const QSize before = surfaceSize();
    Control::applyGeometry();
    setCoordinates(coordinates().refitted(before, surfaceSize()));
}

Surface::Look PictureBox::surfaceLook() const { return {BackColor(), ForeColor(), widget()->font()}; }

QSize PictureBox::surfaceSize() const
{
    const int border = static_cast<QFrame*>(widget())->frameWidth();
    return widget()->size().shrunkBy({border, border, border, border}).expandedTo({0, 0});
}

void PictureBox::surfaceChanged() { widget()->update(); }

} // namespace rt
