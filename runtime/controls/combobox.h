#pragma once
// A drop-down combo box with an edit area. Click comes when the learner chooses an item, which
// has become the Text by then. The box has a height of its own.
#include "runtime/controls/list_control.h"

namespace rt {

class DropDown;

class ComboBox : public FilledList {
public:
    enum class EditArea { AtOnce, OnFocus }; // OnFocus for a box that stays out of sight
    ComboBox(Container& parent, const QString& name, int index = -1, EditArea editArea = EditArea::AtOnce);

    // What the edit area holds. AddItem and RemoveItem leave it alone.
    const QString& Text() const { return text_; }
    void setText(const QString& text);

    // Empties the edit area too.
    void Clear() override;
    // Selects the text, as coming by the Tab key does.
    void SetFocus() override;

private:
    void showText();

    DropDown* dropDown_;
    QString text_;
    bool showing_ = false; // the widget's own changes of the edit area, not the learner's
};

} // namespace rt
