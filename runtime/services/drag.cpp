#include "runtime/services/drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "runtime/language/literals.h"

namespace rt {
namespace {

const char* const kTakesDoubleClicks = "rtTakesDoubleClicks";

// A dotted rectangle as big as the dragged control, drawn over everything and transparent
// to the mouse.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(u"dragOutline"_s);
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

void DragService::begin(QWidget& source, Drop drop)
{
    finish();
    source_ = &source;
    drop_ = std::move(drop);
    QWidget* window = source.window();
    outline_ = new Outline(window);
    const QRect r(source.mapTo(window, QPoint(0, 0)), source.size());
    outline_->setGeometry(r);
    const QPoint pointer = window->mapFromGlobal(QCursor::pos());
    grabOffset_ = r.contains(pointer) ? pointer - r.topLeft() : QPoint(r.width() / 2, r.height() / 2);
    outline_->show();
    outline_->raise();
    qApp->installEventFilter(this);
}

void DragService::letDoubleClicksThrough(QWidget& widget) { widget.setProperty(kTakesDoubleClicks, true); }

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

void DragService::dropAt(QWidget& receiver, QPoint pixel)
{
    const Drop drop = std::move(drop_);
    finish();
    drop(receiver, pixel);
}

bool DragService::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()); return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (auto* w = qobject_cast<QWidget*>(watched); w && source_) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const bool through = me->type() == QEvent::MouseButtonDblClick && w->property(kTakesDoubleClicks).toBool();
            swallowRelease_ = true;
            dropAt(*w, me->position().toPoint());
            // dropAt removed this filter; the release that follows is swallowed by a fresh one.
            qApp->installEventFilter(this);
            return !through;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (swallowRelease_ && !source_) {
            swallowRelease_ = false;
            qApp->removeEventFilter(this);
            return true;
        }
        return false;
    // The press that dropped was the drop's alone: a right one opens no menu as well.
    case QEvent::ContextMenu: return swallowRelease_ && !source_;
    // A click outside the window drops nowhere, and ends the drag without a word.
    case QEvent::WindowDeactivate:
        if (source_ && outline_ && watched == outline_->window())
            finish();
        return false;
    default: return false;
    }
}

} // namespace rt
