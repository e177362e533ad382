#pragma once
// CommandButton, OptionButton and CheckBox.
#include "runtime/controls/control.h"

namespace rt {

enum ButtonStyle { vbButtonStandard = 0, vbButtonGraphical = 1 };
enum Appearance { vbFlat = 0, vb3D = 1 };

class CommandButton : public CaptionedControl {
public:
    // Style 1 (graphical) shows BackColor; Appearance 0 is flat.
    CommandButton(Container& parent, const QString& name, int index = -1, int style = vbButtonStandard);
    int Style() const { return style_; }
    int Appearance() const { return appearance_; }
    void setAppearance(int appearance);

protected:
    void applyCaption() override;

private:
    int style_;
    int appearance_ = vb3D;
};

// Setting Value to true selects the button, clears the other option buttons of its
// container and raises Click at once, nested in the caller, only when it was not selected
// before. Value false raises nothing and may leave a container with none selected.
class OptionButton : public CaptionedControl {
public:
    OptionButton(Container& parent, const QString& name, int index = -1, int style = vbButtonStandard);
    bool Value() const { return value_; }
    void setValue(bool on);
    int Style() const { return style_; }

    // The learner's click: selects the button as Value = true does.
    void learnerClicked();
    void applyGeometry() override;

protected:
    void applyCaption() override;

private:
    void show(bool on);
    int style_;
    bool value_ = false;
};

enum CheckValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// Value 0 (clear) or 1 (ticked). A change of Value, by code or by the learner, raises Click.
class CheckBox : public CaptionedControl {
public:
    CheckBox(Container& parent, const QString& name, int index = -1, int style = vbButtonStandard);
    int Value() const { return value_; }
    void setValue(int value);
    int Style() const { return style_; }

    // The widget reports the learner's toggle.
    void learnerToggled(bool checked);
    void applyGeometry() override;

protected:
    void applyCaption() override;

private:
    void show();
    int style_;
    int value_ = vbUnchecked;
};

} // namespace rt
