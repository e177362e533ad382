#pragma once
// The manual drag that a control's Drag method starts: an outline of the control follows the
// pointer and the next mouse click drops it. The drop raises DragDrop on the control under the
// pointer when it handles one, else on the form when the pointer is over its background;
// anywhere else nothing happens. The dropping click raises no Click.
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace rt {

class Control;
class Form;

class DragService : public QObject {
public:
    static DragService& instance();

    void begin(Control& source);
    void end(Control& source);     // drops at the pointer's place
    void cancel(Control& source);  // no drop

    bool active() const { return source_ != nullptr; }
    Control* source() const { return source_; }
    // The outline's place in the source's window (for tests and the screenshot).
    QWidget* outline() const { return outline_; }

    // Drops at a point of a widget, as the next click there would.
    void dropAt(QWidget* receiver, QPoint localPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DragService() = default;
    void follow(QPoint globalPos);
    void finish();

    Control* source_ = nullptr;
    QPointer<QWidget> outline_;
    QPoint grabOffset_;       // pointer minus the outline's corner, in window pixels
    bool swallowRelease_ = false;
};

} // namespace rt
