#pragma once
// The common ground of every control: its place in a container, its colours and font, the
// methods that all standard controls share (Move, Refresh, SetFocus, ZOrder, Drag, OLEDrag,
// ShowWhatsThis) and the events the lessons handle on them.
//
// The runtime holds every property exactly as it was set; the Qt widget is only its picture.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/controls/container.h"
#include "runtime/events/display.h"
#include "runtime/graphics/colors.h"
#include "runtime/language/literals.h"
#include "runtime/services/ole_drag.h"

namespace rt {

class Control : public display::HeldBack {
public:
    // `index` is the element's Index in a control array, -1 for a single control.
    Control(Container& parent, QString name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    // "Command10" or "Command20(0)": the name a lesson writes.
    QString fullName() const;
    Container& Parent() const { return *parent_; }
    QWidget* widget() const { return widget_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const;
    void setLeft(float v);
    void setTop(float v);
    // A width or height outside 0 to 32767 is error 380, and the control stays as it was.
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {});

    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool Visible() const { return visible_; }
    void setVisible(bool on);

    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c);

    float FontSize() const { return fontSize_; }
    void setFontSize(float points);
    void setFontBold(bool on);
    void setFontUnderline(bool on);

    int DragMode() const { return dragMode_; }
    void setDragMode(int mode) { dragMode_ = mode; }
    // The automatic modes give and take the contents of a kind that has some (setOLEContents).
    void setOLEDragMode(int mode) { olePort_.setDragMode(mode); }
    int OLEDropMode() const { return olePort_.dropMode(); }
    void setOLEDropMode(int mode) { olePort_.setDropMode(mode); }
    std::int32_t WhatsThisHelpID() const { return whatsThisHelpId_; }
    void setWhatsThisHelpID(std::int32_t id) { whatsThisHelpId_ = id; }

    // Repaints the control at once, inside the running handler.
    virtual void Refresh();
    // A disabled or invisible control can't take the focus: error 5.
    virtual void SetFocus();
    // 0: to the front of the siblings in its layer, 1: to the back.
    virtual void ZOrder(int position = 0);
    // Manual drag: an outline follows the pointer until the next click drops it. The drop raises
    // DragDrop on the control under the pointer, or on the form over its background or a disabled control.
    void Drag();
    // Raises OLEStartDrag at once; with no data offered the drag ends there. Under the automatic
    // OLEDragMode the control's contents are offered.
    void OLEDrag() { olePort_.drag(); }
    // Shows the control's help topic (WhatsThisHelpID) in a What's-This popup under it.
    void ShowWhatsThis();

    // Events. Array elements get handlers that already know their Index.
    std::function<void()> Click;
    OLEStartDragEvent OLEStartDrag;
    std::function<void(Control& Source, float X, float Y)> DragDrop;

    // The control that a widget (or a widget inside it) shows; null for none.
    static Control* fromWidget(const QWidget* widget);

    // Raises Click through the dispatcher.
    void raiseClick();
    // Puts the widget where the properties say.
    virtual void applyGeometry();
    // The container's units changed: the same place, told in the new ones.
    virtual void convertPlace(const QTransform& oldToNew);
    void showPending() override;

protected:
    // In the language a Label or an Image has no window: it is drawn, and takes clicks, beneath
    // every control that has one.
    enum class Layer { Graphical, Windowed };

    // A kind's constructor hands over its widget; the control deletes it with itself. From then on
    // no press on the widget reaches the container, whatever the button and even when disabled.
    void setWidget(QWidget* widget, Layer layer = Layer::Windowed);
    // What the kind gives and takes in the automatic OLE modes.
    void setOLEContents(OLEContents contents) { olePort_.setContents(std::move(contents)); }
    // Shows the colours now, or at the end of the running handler (display.h).
    void requestColors();
    virtual void applyColors();
    virtual void applyFont();
    // Gives the control a height of its own: Move and setHeight no longer change it.
    void keepHeight(int pixels);
    // The BackColor as the screen is to show it: held back while a handler runs.
    Color shownBackColor() const { return shownBackColor_; }
    // The widget that takes palette colours (a text box's inner view, say).
    virtual QWidget* colorWidget() const { return widget_; }

private:
    void stackBetweenLayers();
    void dropped(QWidget& receiver, QPoint pixel);

    Container* parent_;
    QString name_;
    int index_;
    QPointer<QWidget> widget_;
    Layer layer_ = Layer::Windowed;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    std::optional<int> ownHeight_; // in pixels
    Color backColor_ = 0x8000000F;
    Color foreColor_ = 0x80000012;
    float fontSize_ = 9;
    bool fontBold_ = false;
    bool fontUnderline_ = false;
    int dragMode_ = 0;
    OLEPort olePort_{OLEStartDrag};
    std::int32_t whatsThisHelpId_ = 0;
    Color shownBackColor_ = 0;
    bool colorsPending_ = false;
};

// A control whose Caption the lessons set.
class CaptionedControl : public Control {
public:
    using Control::Control;
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& text);

protected:
    virtual void applyCaption() = 0;

private:
    QString caption_;
};

} // namespace rt
