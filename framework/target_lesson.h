#pragma once
// A lesson with three targets: a single control and a control array of two, each with a switch
// and a label. A click on a target runs the selected method on it; so does a click on its label,
// and for the first target one on the window, while its switch is ticked.
#include <array>
#include <optional>

#include "framework/lesson_window.h"

namespace fw {

using TargetBoxes = std::array<Box, 3>;

// The targets under their labels, 80 wide at top 250.
TargetBoxes sideBySide(float height);
// The targets overlapping, each one a step to the right of and below the one before.
TargetBoxes piledUp(Box first = {370, 200, 200, 100}, float stepRight = 20, float stepDown = 20);

struct TargetColours {
    std::array<rt::Color, 3> resting{0x80FF80, 0x8080FF, 0xFFFF80};
    std::array<rt::Color, 3> refreshed{0x008000, 0x0000C0, 0x808000}; // set by the Refresh demonstration
};

struct TargetLayout {
    TargetBoxes homes = sideBySide(50);
    std::optional<TargetColours> colours = TargetColours{}; // none: the lesson colours no target
};

class TargetLesson : public LessonWindow {
public:
    explicit TargetLesson(LessonLayout layout);

    rt::Control& target(int t) const { return *targets_.at(t); }
    // The same, as the kind of control that the lesson knows its targets to be.
    template <class C>
    C& targetAs(int t) const
    {
        return static_cast<C&>(target(t));
    }

    // Also puts the targets home, enabled and in their colours.
    void ResetDemo() override;

    virtual void putHome(int t);
    void putTargetsHome();
    void placeTargets(const TargetBoxes& boxes);
    void enableTargets(bool on = true);
    // Targets that have a caption get their names as captions.
    void captionTargets();
    void restoreColours();
    void setRefreshColour(int t);

    rt::CheckBox Check51{*this, u"Check51"_s};
    rt::CheckBox Check52{*this, u"Check52"_s};
    rt::CheckBox Check53{*this, u"Check53"_s};
    rt::Label Label40{*this, u"Label40"_s};
    rt::Label Label50{*this, u"Label50"_s};
    rt::Label Label51{*this, u"Label51"_s};
    // The about button, unless the lesson gives it another caption and Click.
    rt::CommandButton Command103{*this, u"Command103"_s, -1, rt::vbButtonGraphical};

protected:
    // A lesson's constructor hands over its targets, once.
    void setTargets(rt::Control& target10, rt::Control& target20_0, rt::Control& target20_1, TargetLayout layout = {});

    void InitDemoTargets() override { captionTargets(); }
    // What a target's colour is: its BackColor.
    virtual void setColour(int t, rt::Color colour) { target(t).setBackColor(colour); }

private:
    std::array<rt::Control*, 3> targets_{};
    TargetLayout targetLayout_;
};

} // namespace fw
