/*
 * Holds a control's properties in its own fields and carries them over to the Qt widget that a
 * subclass hands to setWidget. Setters that run before then only store; setWidget applies the
 * stored colours, font and geometry. Geometry and font reach an existing widget at once, but
 * colours set while `display` is holding wait for showPending, so the fields can be ahead of the
 * screen. Containers list their controls, which add and remove themselves, and lay them out again
 * on request. Handlers run through `dispatch`.
 */
#include "control.h"

#include <QDrag>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "application.h"
#include "display.h"
#include "drag.h"
#include "help.h"

namespace rt {

// --- Container ---------------------------------------------------------------------------

Container::~Container() = default;

// Rounds both corners and takes the size from their difference, so that controls sharing an edge
// still meet. At 1.25 pixels a unit, left 2 and width 2 run from 2.5 to 5, thus pixels 3 to 5,
// width 2; rounding the width by itself would give 3 and overlap a neighbour starting at 5. A
// negative size becomes 0.
QRect Container::toPixelRect(float left, float top, float width, float height) const
{
    const QPointF a = toPixels({left, top});
    const QPointF b = toPixels({double(left) + double(width), double(top) + double(height)});
    const int x1 = int(std::lround(a.x())), y1 = int(std::lround(a.y()));
    const int x2 = int(std::lround(b.x())), y2 = int(std::lround(b.y()));
    return QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
}

void Container::addControl(Control* control) { controls_.push_back(control); }

void Container::removeControl(Control* control) { std::erase(controls_, control); }

void Container::relayout()
{
    // Each place is worked out afresh from the stored units, so rounding does not build up over
    // repeated layouts.
    for (Control* c : controls_)
        c->applyGeometry();
}

// --- Control -----------------------------------------------------------------------------

namespace {
const char* const kOwnerProperty = "rtControl";
}

// Notes each paint of the widget, so that tests (and the Refresh demonstrations' checks) can
// tell what the screen showed, not just what the properties hold.
class Control::PaintWatcher : public QObject {
public:
    explicit PaintWatcher(Control* owner) : owner_(owner) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            owner_->notePainted();
        // False lets the event go on to the widget, which still has to paint itself.
        return false;
    }

private:
    Control* owner_;
};

Control::Control(Container& parent, QString name, int index)
    : parent_(&parent), name_(std::move(name)), index_(index)
{
    parent_->addControl(this);
}

Control::~Control()
{
    // The container is used here, so it must outlive its controls. The watcher goes before the
    // widget, so no late paint reports to a control half destroyed.
    parent_->removeControl(this);
    display::forget(this);
    delete watcher_;
    if (widget_)
        delete widget_.data();
}

QString Control::fullName() const
{
    // A negative index marks a control outside any array; index 2 of `Option` gives `Option(2)`.
    return index_ < 0 ? name_ : QStringLiteral("%1(%2)").arg(name_).arg(index_);
}

void Control::setWidget(QWidget* widget)
{
    widget_ = widget;
    widget->setObjectName(fullName());
    widget->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    watcher_ = new PaintWatcher(this);
    // In place before show(), so that the first paint is counted too.
    widget->installEventFilter(watcher_);
    applyColors();
    applyFont();
    applyGeometry();
    widget->show();
}

// Climbs from the widget through its parents, so a child inside a control's widget finds that
// control as well; null if no ancestor carries the property.
Control* Control::fromWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kOwnerProperty);
        if (v.isValid())
            return reinterpret_cast<Control*>(v.value<quintptr>());
    }
    return nullptr;
}

void Control::notePainted()
{
    // Takes the colour last given to the widget, since `backColor_` may hold one that is still
    // waiting.
    paintedBackColor_ = shownBackColor_;
    ++paintCount_;
}

void Control::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(parent_->toPixelRect(left_, top_, width_, height_));
}

void Control::setLeft(float v) { left_ = v; applyGeometry(); }
void Control::setTop(float v) { top_ = v; applyGeometry(); }
void Control::setWidth(float v) { width_ = v; applyGeometry(); }
void Control::setHeight(float v) { height_ = v; applyGeometry(); }

// Arguments left out keep their values, and the widget is placed once, with no steps in between to
// be seen.
void Control::Move(float left, std::optional<float> top, std::optional<float> width, std::optional<float> height)
{
    left_ = left;
    if (top) top_ = *top;
    if (width) width_ = *width;
    if (height) height_ = *height;
    applyGeometry();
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

// False tells the caller to apply the change now. True means `display` has been told of this
// control, and the caller must itself note what is pending.
bool Control::holdBackWhileHandlerRuns()
{
    if (!display::holding())
        return false;
    display::hold(this);
    return true;
}

void Control::requestColors()
{
    // Only the fields are kept, not each change: red and then blue in one handler, with no Refresh
    // between, shows just blue.
    if (holdBackWhileHandlerRuns())
        colorsPending_ = true;
    else
        applyColors();
}

void Control::showPending()
{
    // A Refresh in mid-handler may have shown the colours already; a second call then does
    // nothing.
    if (!colorsPending_)
        return;
    colorsPending_ = false;
    applyColors();
}

void Control::applyColors()
{
    shownBackColor_ = backColor_;
    QWidget* w = colorWidget();
    if (!w)
        return;
    QPalette pal = w->palette();
    const QColor back = toQColor(backColor_);
    const QColor fore = toQColor(foreColor_);
    // Widgets fill themselves from different roles, a push button from Button and a text field
    // from Base, so every role gets the same pair of colours.
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::Text, fore);
    w->setPalette(pal);
}

void Control::setFontSize(float points) { fontSize_ = points; applyFont(); }
void Control::setFontBold(bool on) { fontBold_ = on; applyFont(); }
void Control::setFontUnderline(bool on) { fontUnderline_ = on; applyFont(); }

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
    // Must come before repaint(), which paints at once and would otherwise still show the old
    // colours.
    showPending();
    if (widget_)
        widget_->repaint();
}

void Control::SetFocus()
{
    if (!widget_)
        return;
    // In a window that is not active, setFocus only marks the widget to get the focus later.
    if (QWidget* window = widget_->window(); window && !window->isActiveWindow())
        window->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::ZOrder(int position)
{
    if (!widget_)
        return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::Drag(int action)
{
    switch (action) {
    case vbBeginDrag: DragService::instance().begin(*this); break;
    case vbEndDrag: DragService::instance().end(*this); break;
    default: DragService::instance().cancel(*this); break;
    }
}

void Control::OLEDrag()
{
    DataObject data;
    std::int32_t allowed = vbDropEffectCopy | vbDropEffectMove;
    // The handler fills `data` and may change `allowed`, both passed by reference. If it fails,
    // `dispatch` returns normally and whatever it had filled in by then is still offered.
    if (OLEStartDrag)
        dispatch([&] { OLEStartDrag(data, allowed); });
    if (data.empty() || !widget_)
        return;  // nothing offered: the drag ends here, with no effect
    auto* drag = new QDrag(widget_);
    drag->setMimeData(data.toMimeData());
    Qt::DropActions actions;
    if (allowed & vbDropEffectCopy) actions |= Qt::CopyAction;
    if (allowed & vbDropEffectMove) actions |= Qt::MoveAction;
    drag->exec(actions ? actions : Qt::CopyAction);
}

void Control::ShowWhatsThis() { HelpService::instance().showWhatsThis(*this); }

void Control::raiseClick()
{
    if (Click)
        dispatch(Click);
}

// --- CaptionedControl --------------------------------------------------------------------

void CaptionedControl::setCaption(const QString& text)
{
    // Stored first because applyCaption reads it back. Button's version goes straight to the
    // widget, so there setWidget must have come before.
    caption_ = text;
    applyCaption();
}

// --- DataObject --------------------------------------------------------------------------

QVariant DataObject::GetData(int format) const
{
    // A format that was never stored gives an invalid QVariant, not an error.
    const auto it = data_.find(format);
    return it == data_.end() ? QVariant() : it->second;
}

QMimeData* DataObject::toMimeData() const
{
    // The caller takes ownership; OLEDrag passes it on to the QDrag. Both bitmap formats fill the
    // one image slot, so with both present the later in `data_` wins, and other formats are left
    // out.
    auto* mime = new QMimeData;
    for (const auto& [format, value] : data_) {
        if (format == vbCFText)
            mime->setText(value.toString());
        else if (format == vbCFBitmap || format == vbCFDIB)
            mime->setImageData(value.value<QImage>());
    }
    return mime;
}

} // namespace rt
