#pragma once
// A text box, single- or multi-line. Text is kept exactly as set (CR LF and all); the widget
// shows a display copy, and what the learner types comes back at once.
#include "runtime/controls/control.h"

namespace rt {

enum ScrollBarsSetting { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

class TextBox : public Control {
public:
    // MultiLine and ScrollBars are design values: they are fixed when the box is made.
    TextBox(Container& parent, const QString& name, int index = -1, bool multiLine = false, int scrollBars = vbSBNone);

    const QString& Text() const { return text_; }
    void setText(const QString& text);
    bool MultiLine() const { return multiLine_; }
    int ScrollBars() const { return scrollBars_; }

    // The widget reports the learner's typing.
    void learnerEdited(const QString& displayText);

    void Refresh() override;

protected:
    QWidget* colorWidget() const override;

private:
    QString text_;
    bool multiLine_;
    int scrollBars_;
    bool settingText_ = false;
};

} // namespace rt
