/*
 * Carries one drag at a time, from begin to a drop or a cancel. While it lasts, a filter on the
 * whole application moves the outline with the pointer and turns the next press into a drop. A
 * click and end both reach dropAt, which closes the drag first and then raises DragDrop on the
 * receiver. The outline and the filter live exactly as long as the drag, except that the filter
 * returns briefly to catch the release after a dropping click.
 */
#include "drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "application.h"
#include "control.h"
#include "form.h"

namespace rt {
namespace {

// A dotted rectangle as big as the dragged control, drawn over everything and transparent
// to the mouse.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent)
    {
        // Also makes childAt pass over the outline, so that end finds the widget beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("dragOutline"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(Qt::black, 2, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

DragService& DragService::instance()
{
    static DragService service;
    return service;
}

void DragService::begin(Control& source)
{
    QWidget* w = source.widget();
    if (!w)
        return;
    // A drag still under way ends here without a drop.
    if (source_)
        finish();
    source_ = &source;
    QWidget* window = w->window();
    outline_ = new Outline(window);
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    outline_->setGeometry(r);
    const QPoint pointer = window->mapFromGlobal(QCursor::pos());
    // Keeps the outline under the pointer as it was grabbed: with its corner at (100, 50) and the
    // pointer at (110, 55), the offset is (10, 5). If the pointer is elsewhere, an 80 by 20
    // outline is held by its middle, (40, 10).
    grabOffset_ = r.contains(pointer) ? pointer - r.topLeft() : QPoint(r.width() / 2, r.height() / 2);
    outline_->show();
    outline_->raise();
    qApp->installEventFilter(this);
}

void DragService::follow(QPoint globalPos)
{
    if (!outline_ || !outline_->parentWidget())
        return;
    outline_->move(outline_->parentWidget()->mapFromGlobal(globalPos) - grabOffset_);
}

void DragService::finish()
{
    qApp->removeEventFilter(this);
    delete outline_.data();
    source_ = nullptr;
}

void DragService::cancel(Control& source)
{
    if (source_ == &source)
        finish();
}

void DragService::end(Control& source)
{
    if (source_ != &source || !source.widget())
        return;
    QWidget* window = source.widget()->window();
    const QPoint global = QCursor::pos();
    QWidget* under = window->childAt(window->mapFromGlobal(global));
    if (!under)
        under = window;
    dropAt(under, under->mapFromGlobal(global));
}

void DragService::dropAt(QWidget* receiver, QPoint localPos)
{
    Control* source = source_;
    if (!source)
        return;
    // Clears source_, hence the copy above. It comes before the handler, which thus finds no drag
    // active and may begin another.
    finish();
    if (Control* target = Control::fromWidget(receiver)) {
        if (target->DragDrop) {
            const QPointF units = target->Parent().toUnits(receiver->mapTo(target->Parent().clientWidget(), localPos));
            dispatch([&] { target->DragDrop(*source, float(units.x()), float(units.y())); });
        }
        // A control without a DragDrop handler still takes the drop, and the form hears nothing.
        return;
    }
    if (auto* form = qobject_cast<Form*>(receiver))
        form->raiseDragDrop(*source, localPos);
}

bool DragService::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (auto* w = qobject_cast<QWidget*>(watched); w && source_) {
            const auto* me = static_cast<QMouseEvent*>(event);
            swallowRelease_ = true;
            dropAt(w, me->position().toPoint());
            // dropAt removed this filter; the release that follows is swallowed by a fresh one.
            qApp->installEventFilter(this);
            // The press never reaches the widget.
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (swallowRelease_ && !source_) {
            swallowRelease_ = false;
            qApp->removeEventFilter(this);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace rt
