/*
 * Keeps a control's properties in plain members and copies them to its Qt widget through the apply
 * methods, so colours, font and place set before setWidget show once the widget arrives. New
 * colours may wait while a handler runs, until showPending puts them on the widget. The widget
 * carries its control's address as a property, by which fromWidget finds the control again for
 * stacking and for drops. Click and DragDrop go out through dispatch, and only if a handler is
 * set.
 */
#include "runtime/controls/control.h"

#include <QFont>
#include <QPalette>

#include "runtime/events/dispatch.h"
#include "runtime/graphics/text.h"
#include "runtime/language/errors.h"
#include "runtime/services/drag.h"
#include "runtime/services/help.h"

namespace rt {

namespace {
const char* const kOwnerProperty = "rtControl";
}

Control::Control(Container& parent, QString name, int index) : parent_(&parent), name_(std::move(name)), index_(index)
{
    parent_->addControl(this);
}

Control::~Control()
{
    parent_->removeControl(this);
    // Qt may have deleted the widget already along with its parent widget; the QPointer is null
    // then, which prevents a second delete.
    if (widget_)
        delete widget_.data();
}

QString Control::fullName() const { return index_ < 0 ? name_ : u"%1(%2)"_s.arg(name_).arg(index_); }

void Control::setWidget(QWidget* widget, Layer layer)
{
    widget_ = widget;
    layer_ = layer;
    widget->setAttribute(Qt::WA_NoMousePropagation);
    olePort_.attach(*widget);
    widget->setObjectName(fullName());
    widget->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    applyColors();
    applyFont();
    applyGeometry();
    // Qt puts a new child in front of its siblings, which suits a windowed control; a graphical
    // one has to go down beneath the windowed ones.
    if (layer == Layer::Graphical)
        stackBetweenLayers();
    widget->show();
}

Control* Control::fromWidget(const QWidget* widget)
{
    // Climbs from an inner widget, such as a view's viewport, to the nearest ancestor that bears
    // the property.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kOwnerProperty);
        if (v.isValid())
            return reinterpret_cast<Control*>(v.value<quintptr>());
    }
    return nullptr;
}

void Control::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(parent_->toPixelRect(left_, top_, width_, height_));
}

void Control::setLeft(float v) { Move(v); }
void Control::setTop(float v) { Move(left_, v); }
void Control::setWidth(float v) { Move(left_, top_, v); }
void Control::setHeight(float v) { Move(left_, top_, width_, v); }

void Control::Move(float left, std::optional<float> top, std::optional<float> width, std::optional<float> height)
{
    const float newHeight = ownHeight_ ? height_ : height.value_or(height_);
    // Checked before any member changes, so an error leaves the place whole. The negated test also
    // refuses NaN, which fails every comparison. With a height of its own, the control ignores the
    // height passed in and doesn't check it.
    for (const float size : {width.value_or(0), newHeight})
        if (!(size >= 0 && size <= 32767))
            raise(ErrorNumber::InvalidPropertyValue);
    left_ = left;
    if (top)
        top_ = *top;
    if (width)
        width_ = *width;
    height_ = newHeight;
    applyGeometry();
}

void Control::convertPlace(const QTransform& oldToNew)
{
    // The corner takes scale and offset, the size only the scale. The scale is negative where an
    // axis turns round: a height of 10 at -0.5 becomes 5.
    const QPointF corner = oldToNew.map(QPointF(left_, top_));
    left_ = float(corner.x());
    top_ = float(corner.y());
    width_ = float(width_ * std::abs(oldToNew.m11()));
    height_ = float(height_ * std::abs(oldToNew.m22()));
}

float Control::Height() const
{
    // Pixels back to the container's units: 20 pixels at 0.5 pixels per unit are 40.
    return ownHeight_ ? float(*ownHeight_ / std::abs(parent_->unitsToPixels().m22())) : height_;
}

void Control::keepHeight(int pixels)
{
    ownHeight_ = pixels;
    // Needs setWidget to have run. The fixed height prevails over whatever applyGeometry asks for.
    widget_->setFixedHeight(pixels);
}

void Control::setEnabled(bool on)
{
    enabled_ = on;
    if (widget_)
        widget_->setEnabled(on);
}

void Control::setVisible(bool on)
{
    visible_ = on;
    if (widget_)
        widget_->setVisible(on);
}

void Control::setBackColor(Color c)
{
    backColor_ = c;
    requestColors();
}

void Control::setForeColor(Color c)
{
    foreColor_ = c;
    requestColors();
}

void Control::requestColors()
{
    if (holdBackWhileHandlerRuns())
        colorsPending_ = true;
    else
        applyColors();
}

void Control::showPending()
{
    if (!colorsPending_)
        return;
    colorsPending_ = false;
    applyColors();
}

void Control::applyColors()
{
    // Set even without a widget to colour, since shownBackColor tells a kind what to paint with.
    shownBackColor_ = backColor_;
    QWidget* w = colorWidget();
    if (!w)
        return;
    QPalette pal = w->palette();
    const QColor back = toQColor(backColor_);
    const QColor fore = toQColor(foreColor_);
    // One colour goes to several roles because widgets differ in which they paint their background
    // with; the text roles below likewise.
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::Text, fore);
    w->setPalette(pal);
}

void Control::setFontSize(float points)
{
    checkFontSize(points);
    fontSize_ = points;
    applyFont();
}
void Control::setFontBold(bool on)
{
    fontBold_ = on;
    applyFont();
}
void Control::setFontUnderline(bool on)
{
    fontUnderline_ = on;
    applyFont();
}

void Control::applyFont()
{
    if (!widget_)
        return;
    QFont f = widget_->font();
    f.setPointSizeF(double(fontSize_));
    f.setBold(fontBold_);
    f.setUnderline(fontUnderline_);
    widget_->setFont(f);
}

void Control::Refresh()
{
    showPending();
    if (widget_)
        widget_->repaint();
}

void Control::SetFocus()
{
    if (!widget_)
        return;
    // Qt's isEnabled is also false when a parent widget is disabled, whereas visible_ is this
    // control's own setting alone.
    if (!widget_->isEnabled() || !visible_)
        raise(ErrorNumber::InvalidCall);
    if (QWidget* window = widget_->window(); window && !window->isActiveWindow())
        window->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::ZOrder(int position)
{
    if (!widget_)
        return;
    // Raising a windowed control or lowering a graphical one can't cross the layers. The other two
    // moves end at the border between them, so they need the search.
    if (position == 0 && layer_ == Layer::Windowed)
        widget_->raise();
    else if (position != 0 && layer_ == Layer::Graphical)
        widget_->lower();
    else
        stackBetweenLayers();
}

// The front of the graphical layer is the back of the windowed one.
void Control::stackBetweenLayers()
{
    // The first windowed sibling met is the rearmost, and going right under it leaves every
    // graphical one behind. Comparing widget_ skips plain helper widgets, for which fromWidget
    // answers with the control around them.
    for (QObject* child : widget_->parentWidget()->children()) { // back to front
        auto* sibling = qobject_cast<QWidget*>(child);
        const Control* other = sibling ? fromWidget(sibling) : nullptr;
        if (other && other != this && other->widget_ == sibling && other->layer_ == Layer::Windowed) {
            widget_->stackUnder(sibling);
            return;
        }
    }
    widget_->raise();
}

void Control::Drag()
{
    if (widget_)
        DragService::instance().begin(*widget_, [this](QWidget& receiver, QPoint pixel) { dropped(receiver, pixel); });
}

void Control::dropped(QWidget& receiver, QPoint pixel)
{
    // A target without a DragDrop handler swallows the drop; a disabled one lets it through to the
    // form.
    if (Control* target = fromWidget(&receiver); target && target->Enabled()) {
        if (!target->DragDrop)
            return;
        const QPointF at = target->Parent().toUnits(receiver.mapTo(target->Parent().clientWidget(), pixel));
        dispatch([&] { target->DragDrop(*this, float(at.x()), float(at.y())); });
    } else if (auto* form = dynamic_cast<Container*>(receiver.window())) {
        // Works for a window whose class is both a QWidget and a Container; with any other the
        // drop is lost.
        form->droppedOnBackground(*this, receiver.mapTo(receiver.window(), pixel));
    }
}

void Control::ShowWhatsThis()
{
    if (widget_)
        showHelpTopic(*widget_, whatsThisHelpId_);
}

void Control::raiseClick()
{
    if (Click)
        dispatch(Click);
}

// --- CaptionedControl --------------------------------------------------------------------

void CaptionedControl::setCaption(const QString& text)
{
    caption_ = text;
    applyCaption();
}

} // namespace rt
