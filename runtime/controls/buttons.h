#pragma once
// CommandButton, OptionButton and CheckBox.
#include "runtime/controls/control.h"

class QAbstractButton;

namespace rt {

// A graphical button shows its BackColor; a graphical option button or check box is drawn as a
// push button that stays down.
enum ButtonStyle { vbButtonStandard = 0, vbButtonGraphical = 1 };
enum Appearance { vbFlat = 0, vb3D = 1 };

// What the three share: the left mouse button clicks them anywhere in their area, as does Space.
class Button : public CaptionedControl {
public:
    int Style() const { return style_; }

protected:
    Button(Container& parent, const QString& name, int index, int style);
    QAbstractButton& button() const;
    void applyCaption() override;

private:
    int style_;
};

// Enter, too, presses the one that has the focus.
class CommandButton : public Button {
public:
    CommandButton(Container& parent, const QString& name, int index = -1, int style = vbButtonStandard);
    int Appearance() const { return appearance_; }
    void setAppearance(int appearance);

private:
    int appearance_ = vb3D;
};

// Setting Value to true selects the button, clears the other option buttons of its
// container and raises Click at once, nested in the caller, only when it was not selected
// before. Value false raises nothing and may leave a container with none selected. The
// learner's click, by pointer, Space or screen reader, raises Click on a selected button too.
//
// The option buttons of a container are one stop for the Tab key; the arrow keys select the next
// and the previous of them, going round at the ends.
class OptionButton : public Button {
public:
    OptionButton(Container& parent, const QString& name, int index = -1, int style = vbButtonStandard);
    bool Value() const { return value_; }
    void setValue(bool on);

private:
    // The option buttons of the container, this one included, in the order they were made.
    std::vector<OptionButton*> group() const;
    void showGroup();
    void selectNeighbour(bool next);

    bool value_ = false;
};

enum CheckValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// Value 0 (clear) or 1 (ticked). A change of Value, by code or by the learner, raises Click.
class CheckBox : public Button {
public:
    CheckBox(Container& parent, const QString& name, int index = -1, int style = vbButtonStandard);
    int Value() const { return value_; }
    void setValue(int value);

private:
    int value_ = vbUnchecked;
};

} // namespace rt
