#pragma once
// A text box, single- or multi-line. Text is kept exactly as set (CR LF and all); the widget
// shows a display copy, and what the learner types comes back at once. A Text set by a handler
// shows at the box's Refresh or the handler's end.
//
// Click follows the release of the left button, when the selection is made. In the automatic OLE
// modes the box gives its selected text (empty, if there is none) and takes text at the pointer.
#include "runtime/controls/control.h"
#include "runtime/services/link.h"

namespace rt {

class TextEditor;

enum ScrollBarsSetting { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

class TextBox : public Control, public Link {
public:
    // MultiLine and ScrollBars are design values: they are fixed when the box is made.
    TextBox(Container& parent, const QString& name, int index = -1, bool multiLine = false, int scrollBars = vbSBNone);

    const QString& Text() const { return text_; }
    void setText(const QString& text);
    bool MultiLine() const { return multiLine_; }

    // A single-line box is drawn at least one line of text high, whatever its Height.
    void applyGeometry() override;
    void showPending() override;

protected:
    QWidget* colorWidget() const override;
    Contents linkContents() const override { return Text(); }
    void setLinkContents(const Contents& contents) override { setText(std::get<QString>(contents)); }

private:
    void showText();

    TextEditor* editor_;
    QString text_;
    bool multiLine_;
    bool textPending_ = false;
};

} // namespace rt
