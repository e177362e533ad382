/*
 * Shows a caption as plain, wrapped text from the top left corner. A caption room narrower than
 * the label becomes a right margin, which is worked out again each time the geometry is applied.
 */
#include "runtime/controls/label.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "runtime/controls/caption_style.h"
#include "runtime/controls/click_widget.h"

namespace rt {
namespace {

class LabelWidget : public ClickOnRelease<QLabel> {
public:
    LabelWidget(QWidget* parent, Control* owner) : ClickOnRelease(parent, owner)
    {
        setStyle(captionStyle());
        setAutoFillBackground(true);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTextFormat(Qt::PlainText);
    }
};

} // namespace

Label::Label(Container& parent, const QString& name, int index) : CaptionedControl(parent, name, index)
{
    setWidget(new LabelWidget(parent.clientWidget(), this), Layer::Graphical);
}

void Label::setCaptionRoom(std::optional<float> width)
{
    captionRoom_ = width;
    applyGeometry();
}

void Label::applyGeometry()
{
    // Has to come first, as the margin is computed from the widget's new width.
    Control::applyGeometry();
    if (QWidget* w = widget()) {
        // In a label 200 pixels wide, a room of 120 leaves a margin of 80; a room wider than the
        // label leaves 0.
        const int room =
            captionRoom_ ? Parent().toPixelRect(Left(), Top(), *captionRoom_, Height()).width() : w->width();
        w->setContentsMargins(0, 0, std::max(0, w->width() - room), 0);
    }
}

void Label::convertPlace(const QTransform& oldToNew)
{
    Control::convertPlace(oldToNew);
    // Only the horizontal factor matters for a width, and abs keeps it positive when the new scale
    // runs the other way.
    if (captionRoom_)
        captionRoom_ = float(*captionRoom_ * std::abs(oldToNew.m11()));
}

void Label::applyCaption()
{
    if (auto* w = static_cast<QLabel*>(widget()))
        w->setText(Caption());
}

} // namespace rt
