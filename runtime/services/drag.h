#pragma once
// The manual drag that a control's Drag method starts: an outline of the dragged widget follows
// the pointer and the next mouse click drops it. The dropping click is no click on what it hits.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace rt {

class DragService : public QObject {
public:
    // Hears of the drop: the widget under the pointer and the pixel in it.
    using Drop = std::function<void(QWidget& receiver, QPoint pixel)>;

    static DragService& instance();

    void begin(QWidget& source, Drop drop);

    // For a widget whose double click means something of its own: the second click still reaches
    // it when it ends a drag that the first one began.
    static void letDoubleClicksThrough(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DragService() = default;
    void follow(QPoint globalPos);
    void dropAt(QWidget& receiver, QPoint pixel);
    void finish();

    QPointer<QWidget> source_;
    Drop drop_;
    QPointer<QWidget> outline_;
    QPoint grabOffset_; // pointer minus the outline's corner, in window pixels
    bool swallowRelease_ = false;
};

} // namespace rt
