#pragma once
// OLE drag and drop, on Qt's own: the drag that OLEDrag starts, and the automatic modes, in which
// a widget gives and takes its contents without any handler.
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/services/dataobject.h"

class QDropEvent;
class QMouseEvent;

namespace rt {

enum OLEDragModes { vbOLEDragManual = 0, vbOLEDragAutomatic = 1 };
enum OLEDropModes { vbOLEDropNone = 0, vbOLEDropManual = 1, vbOLEDropAutomatic = 2 };

using OLEStartDragEvent = std::function<void(DataObject& Data, std::int32_t& AllowedEffects)>;

// Raises the event and, if there is data then, drags it until it is dropped: by the release of
// the button or, when no button is down, by the next click. Returns whether the data has moved
// to another widget or program, so that the source must give it up.
bool runOLEDrag(QWidget& source, const OLEStartDragEvent& OLEStartDrag, DataObject data = {},
                std::int32_t allowedEffects = vbDropEffectCopy | vbDropEffectMove);

// What a kind of control gives and takes in the automatic modes.
struct OLEContents {
    int format = vbCFText; // or vbCFBitmap, whose value is a QImage
    // The value to drag; an invalid one for nothing.
    std::function<QVariant()> give{};
    // Takes a dropped value. None: the widget's own drop handling does.
    std::function<void(const QVariant& value)> take{};
    // Removes what was given, after a move. None: the contents are only ever copied.
    std::function<void()> remove{};
    // Whether a press at this pixel takes hold of the contents. None: anywhere.
    std::function<bool(QPoint pixel)> grips{};
};

// The OLE side of one control.
class OLEPort : public QObject {
public:
    explicit OLEPort(const OLEStartDragEvent& OLEStartDrag) : OLEStartDrag_(OLEStartDrag) {}
    // Without a widget nothing is dragged or dropped.
    void attach(QWidget& widget);

    void setContents(OLEContents contents) { contents_ = std::move(contents); }
    void setDragMode(int mode) { dragMode_ = mode; }
    int dropMode() const { return dropMode_; }
    void setDropMode(int mode);

    void drag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool givesAutomatically() const { return dragMode_ == vbOLEDragAutomatic && contents_.give; }
    bool holdPress(const QMouseEvent& press);
    bool dragIfMoved(const QMouseEvent& move);
    void replayPress(const QMouseEvent& release);
    bool answer(QDropEvent& event);

    QWidget* widget_ = nullptr;
    QWidget* surface_ = nullptr; // where the pointer's events arrive: a scrolling widget's viewport
    const OLEStartDragEvent& OLEStartDrag_;
    OLEContents contents_;
    int dragMode_ = vbOLEDragManual;
    int dropMode_ = vbOLEDropNone;
    // A press on the contents is kept from the widget until it turns out to be no drag.
    std::optional<QPoint> heldPress_;
};

} // namespace rt
