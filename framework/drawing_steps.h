#pragma once
// What the lessons that draw (on picture boxes, on the form) share: panels and drawing steps.
#include "framework/work_panel.h"
#include "runtime/graphics/surface.h"

namespace fw {

// Point: x and y in Text1 and Text2, both at "10", and the colour in Text3.
Panel pointPanel(float left);
// The point whose x and y stand in Text1 and Text2, as Integers.
QPointF typedPoint(const WorkPanel& panel);
// Writes the surface's colour at that point into Text3.
void showPointColour(WorkPanel& panel, const rt::Surface& surface);

// ScaleX and ScaleY: Text1 to Text6 one under the other, one for each unit; Text3 is for pixels.
void ShowUnitPanel(WorkPanel& panel, float left, float top, float step);
// Fills the six boxes with a number of pixels, converted by the surface's ScaleX or ScaleY.
using Conversion = float (rt::Surface::*)(float, rt::ScaleModes, rt::ScaleModes) const;
void showInAllUnits(WorkPanel& panel, const rt::Surface& surface, Conversion convert, float pixels);

// From the next three random numbers: red, green, blue.
rt::Color randomColour();
// One of QBColor's sixteen, from the next random number.
rt::Color randomQBColor();

// Circles one unit apart, smallest first, each in a random colour.
void drawCircles(rt::Surface& surface, QPointF centre, int firstRadius, int lastRadius);

// Ticks from y = 100 down to 0 along both edges, each labelled with its value.
struct Ruler {
    int step;
    float rightTickLength; // the left ones are 2 long
    float labelRise;       // of a label's top over its tick
    float rightLabelInset; // of a right label's left from the right edge
};
void drawRulers(rt::Surface& surface, const Ruler& ruler);

} // namespace fw
