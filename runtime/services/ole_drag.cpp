/*
 * Turns mouse presses on a control into drags of its contents, and drops on it into new contents.
 * An event filter on the surface holds a left press back from the widget; movement then turns it
 * into a drag, while a release hands the press on late. runOLEDrag lets the start handler change
 * data and effects, blocks until the drag ends and reports a move, upon which the port removes
 * what it gave. Nothing of this works before attach, which sets the two pointers and installs the
 * filter.
 */
#include "runtime/services/ole_drag.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "runtime/events/dispatch.h"
#include "runtime/events/display.h"

namespace rt {
namespace {

QWidget& surfaceOf(QWidget& widget)
{
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(&widget);
    return scrolling ? *scrolling->viewport() : widget;
}

QVariant valueOf(const QMimeData& data, int format)
{
    if (format == vbCFText)
        return data.hasText() ? data.text() : QVariant();
    // Invalid when the data holds no image, which answer treats as nothing to take.
    return data.imageData();
}

// What travels with the pointer, so that a drag that outlasts the button can be seen: the picture
// made small, or the first line of the text.
QPixmap carriedLook(const QMimeData& data)
{
    constexpr int kSide = 64, kTextWidth = 200;
    if (data.hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data.imageData());
        if (picture.isNull())
            return {};
        // Only ever shrinks: 640 by 480 becomes 64 by 48, while 32 by 32 stays as it is.
        return QPixmap::fromImage(picture.width() > kSide || picture.height() > kSide
                                      ? picture.scaled(kSide, kSide, Qt::KeepAspectRatio)
                                      : picture);
    }
    const QString line = data.text().section(u'\n', 0, 0).section(u'\r', 0, 0);
    if (line.isEmpty())
        return {};
    const QFontMetrics metrics(QApplication::font());
    const QString shown = metrics.elidedText(line, Qt::ElideRight, kTextWidth);
    QPixmap look(metrics.horizontalAdvance(shown) + 6, metrics.height() + 4);
    look.fill(QApplication::palette().color(QPalette::ToolTipBase));
    QPainter painter(&look);
    painter.setPen(QApplication::palette().color(QPalette::ToolTipText));
    // The outline of a one-pixel pen falls one pixel outside the rectangle at the right and
    // bottom, so the rectangle is shrunk to keep it in the pixmap.
    painter.drawRect(look.rect().adjusted(0, 0, -1, -1));
    painter.drawText(look.rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
    return look;
}

} // namespace

bool runOLEDrag(QWidget& source, const OLEStartDragEvent& OLEStartDrag, DataObject data, std::int32_t allowedEffects)
{
    // The handler gets both by reference, so what it changes decides what is dragged and whether a
    // move is possible.
    if (OLEStartDrag)
        dispatch([&] { OLEStartDrag(data, allowedEffects); });
    Qt::DropActions actions;
    actions.setFlag(Qt::CopyAction, allowedEffects & vbDropEffectCopy);
    actions.setFlag(Qt::MoveAction, allowedEffects & vbDropEffectMove);
    if (data.empty() || !actions)
        return false;

    // The drag is a child of the source, so a source destroyed while events run takes it along;
    // the guarded pointer is then null and the result false.
    const QPointer drag = new QDrag(&source);
    drag->setMimeData(data.toMimeData());
    if (const QPixmap look = carriedLook(*drag->mimeData()); !look.isNull()) {
        drag->setPixmap(look);
        drag->setHotSpot({-12, -12}); // beside the pointer, which alone says where it drops
    }
    Qt::DropAction effect = Qt::IgnoreAction;
    display::whileEventsRun([&] { effect = drag->exec(actions); });
    // A widget that takes its own data back has moved it itself.
    return effect == Qt::MoveAction && drag && drag->target() != &source;
}

void OLEPort::attach(QWidget& widget)
{
    // Both pointers must be set before setDropMode, which without a widget only stores the mode.
    widget_ = &widget;
    surface_ = &surfaceOf(widget);
    setDropMode(dropMode_); // Qt's editors accept drops unless told otherwise
    surface_->installEventFilter(this);
}

void OLEPort::setDropMode(int mode)
{
    dropMode_ = mode;
    if (!widget_)
        return;
    widget_->setAcceptDrops(mode != vbOLEDropNone);
    surface_->setAcceptDrops(mode != vbOLEDropNone);
}

void OLEPort::drag()
{
    if (!widget_)
        return;
    DataObject data;
    std::int32_t allowed = vbDropEffectCopy | vbDropEffectMove;
    const bool automatic = givesAutomatically();
    if (automatic) {
        if (const QVariant value = contents_.give(); value.isValid())
            data.SetData(value, contents_.format);
        if (!contents_.remove)
            allowed = vbDropEffectCopy;
    }
    // The handler may have allowed a move again although there is no remove, hence the second test
    // of it.
    if (runOLEDrag(*surface_, OLEStartDrag_, std::move(data), allowed) && automatic && contents_.remove)
        contents_.remove();
}

bool OLEPort::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: return holdPress(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return dragIfMoved(*static_cast<QMouseEvent*>(event));
    // The press is replayed before this release goes on, so the widget sees a click in its proper
    // order.
    case QEvent::MouseButtonRelease: replayPress(*static_cast<QMouseEvent*>(event)); return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return answer(*static_cast<QDropEvent*>(event));
    default: return false;
    }
}

bool OLEPort::holdPress(const QMouseEvent& press)
{
    const QPoint pixel = press.position().toPoint();
    if (heldPress_ || press.button() != Qt::LeftButton || !widget_->isEnabled() || !givesAutomatically())
        return false;
    if (contents_.grips && !contents_.grips(pixel))
        return false;
    heldPress_ = pixel;
    return true;
}

bool OLEPort::dragIfMoved(const QMouseEvent& move)
{
    // A move without the left button means that the release went elsewhere, so the held press is
    // out of date.
    if (!(move.buttons() & Qt::LeftButton))
        heldPress_.reset();
    if (!heldPress_)
        return false;
    // With a start distance of 10, a press at (20, 20) becomes a drag at (26, 24), since 6 + 4 =
    // 10.
    if ((move.position().toPoint() - *heldPress_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared first, because drag runs events and a release among them would otherwise replay
        // the press.
        heldPress_.reset();
        drag();
    }
    // Small moves are kept back too, as the widget has not seen the press they belong to.
    return true;
}

void OLEPort::replayPress(const QMouseEvent& release)
{
    if (!heldPress_ || release.button() != Qt::LeftButton)
        return;
    QMouseEvent press(QEvent::MouseButtonPress, *heldPress_, surface_->mapToGlobal(*heldPress_), Qt::LeftButton,
                      Qt::LeftButton, release.modifiers());
    QCoreApplication::sendEvent(surface_, &press); // passes holdPress, as a press is held already
    // Cleared only after sending: with nothing held, holdPress would catch the replayed press and
    // the widget would never get it.
    heldPress_.reset();
}

bool OLEPort::answer(QDropEvent& event)
{
    const bool automatic = dropMode_ == vbOLEDropAutomatic;
    if (automatic && !contents_.take)
        return false;
    const QVariant value = valueOf(*event.mimeData(), contents_.format);
    // Manual mode accepts whatever is offered; automatic mode refuses data that lacks the wanted
    // format.
    if (dropMode_ == vbOLEDropNone || (automatic && !value.isValid())) {
        event.ignore();
        return true;
    }
    // Always a copy: a manual drop, for which there is no event, must not cost the source its data.
    event.setDropAction(Qt::CopyAction);
    // Qt puts another action in place of one that the source does not allow, so a drag that offers
    // only a move is refused.
    event.setAccepted(event.dropAction() == Qt::CopyAction);
    // Entering and moving get the same answer, but only the drop itself changes the contents.
    if (automatic && event.type() == QEvent::Drop && event.isAccepted())
        contents_.take(value);
    return true;
}

} // namespace rt
