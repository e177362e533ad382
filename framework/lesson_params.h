#pragma once
// The values in which one lesson window differs from another.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "colors.h"

namespace fw {

struct Geometry {
    float top, left, width, height;
};

struct TargetSpec {
    QString name;            // as the lesson writes it: switch and label captions, notes, texts
    QString caption;         // the target's own caption, set at start-up
    rt::Color colour;        // set by ResetDemo and ShowCounterPanel
    rt::Color refreshColour; // the Refresh demonstration's colour
    Geometry home;           // where ResetDemo and Move "リセット" put it
};

struct LessonParams {
    QString controlName;               // "CommandButton"
    float headingLeft = 200;
    QStringList methods;               // option captions, Option1 upwards
    float methodFrameHeight = 175;
    float usageFrameHeightAtLoad = 115;
    float usageFrameWidth = 130;
    float usageFrameHeight = 115;      // what ResetDemo gives Frame2
    float targetLabelWidth = 75;
    // Option33 under Refresh puts the target colours back; lessons whose Option33 only
    // selects itself turn this off.
    bool usage3RestoresColours = true;
    // Option31 and Option32 under Drag enable the targets again; lessons whose targets have no
    // enabled state of their own turn this off.
    bool firstUsagesEnableTargets = true;
    int usageOptions = 4;              // Option31 upwards; the window holds no others
    float counterPanelTop = 200;       // top of the Refresh counter boxes
    // Where the ZOrder selection piles the targets up: the first there, each next one this much
    // lower and further right. Lessons whose targets overlap already have none.
    std::optional<Geometry> zOrderStack = Geometry{200, 370, 200, 100};
    float zOrderStepTop = 20, zOrderStepLeft = 20;
    // Whether InitDemoTargets places the targets and sets their captions; lessons whose
    // targets ResetDemo places on its own (or that have no captions) leave that to it.
    bool placeTargetsAtInit = true;
    std::array<TargetSpec, 3> targets;

    QString windowCaption() const { return controlName + QStringLiteral("のメソッド のトワリス"); }
    QString headingCaption() const { return controlName + QStringLiteral(" のメソッド のトワリス"); }
};

// The seven methods that every control kind shares, in the order of the method list.
QStringList commonMethods();

// The framework's three targets: 80 wide, 50 high at top 250, lefts 370, 460, 550. Some
// lessons' targets are taller at the same places.
Geometry standardHome(int target, float height = 50);

} // namespace fw
