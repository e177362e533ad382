/*
 * Builds panels of labelled text boxes, fills them with answers from a Surface, and draws circles
 * and rulers on one. The point functions read the typed x and y from the panel and write the
 * colour back to it, while the unit functions share one table for captions and conversions.
 * Nothing is stored here, but the colour functions advance the runtime's random sequence.
 */
#include "framework/drawing_steps.h"

#include "runtime/language/numbers.h"
#include "runtime/language/random.h"

namespace fw {
namespace {

struct Unit {
    rt::ScaleModes mode;
    QStringView caption;
};

// Row i belongs to box i + 1, so pixels at index 2 land in Text3. ShowUnitPanel and showInAllUnits
// both depend on this order and on there being six rows.
constexpr Unit kUnits[] = {
    {rt::vbTwips, u" Twip 単位  ="},
    {rt::vbPoints, u" ポイント単位   ="},
    {rt::vbPixels, u" ピクセル単位   ="},
    {rt::vbInches, u" インチ単位  ="},
    {rt::vbMillimeters, u" ミリメートル単位 ="},
    {rt::vbCentimeters, u" センチメートル単位="},
};

} // namespace

Panel pointPanel(float left)
{
    constexpr CaptionPlace beside{-110, 3, 110};
    return {
        {1, {left, 110, 100, 20}, u"10"_s, u"          X の Point ="_s, beside},
        {2, {left, 150, 100, 20}, u"10"_s, u"          Y の Point ="_s, beside},
        {3, {left, 190, 100, 20}, std::nullopt, u"Pointの色(RGB)値 ="_s, beside},
    };
}

QPointF typedPoint(const WorkPanel& panel)
{
    return {double(rt::CInt(panel.Text1.Text())), double(rt::CInt(panel.Text2.Text()))};
}

void showPointColour(WorkPanel& panel, const rt::Surface& surface)
{
    panel.Text3.setText(rt::Text(surface.Point(typedPoint(panel))));
}

void ShowUnitPanel(WorkPanel& panel, float left, float top, float step)
{
    Panel rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back({i + 1,
                        {left, top + step * float(i), 100, 20},
                        std::nullopt,
                        kUnits[i].caption.toString(),
                        {-120, 3, 110}});
    panel.show(rows);
}

void showInAllUnits(WorkPanel& panel, const rt::Surface& surface, Conversion convert, float pixels)
{
    for (int i = 0; i < 6; ++i)
        panel.box(i + 1).setText(rt::SingleText((surface.*convert)(pixels, rt::vbPixels, kUnits[i].mode)));
}

rt::Color randomColour()
{
    // Separate statements fix the order of the draws; as arguments of one RGB call they could be
    // evaluated in any order, giving other colours from the same sequence.
    const int red = rt::CInt(rt::Rnd() * 255);
    const int green = rt::CInt(rt::Rnd() * 255);
    const int blue = rt::CInt(rt::Rnd() * 255);
    return rt::RGB(red, green, blue);
}

rt::Color randomQBColor() { return rt::QBColor(rt::CInt(rt::Rnd() * 15)); }

void drawCircles(rt::Surface& surface, QPointF centre, int firstRadius, int lastRadius)
{
    for (int radius = firstRadius; radius <= lastRadius; ++radius)
        surface.Circle(centre, float(radius), randomColour());
}

void drawRulers(rt::Surface& surface, const Ruler& ruler)
{
    const float right = surface.ScaleWidth();
    // The step must be positive or the loop never ends. A step of 25 marks 100, 75, 50, 25 and 0,
    // but 30 stops at 10.
    for (int y = 100; y >= 0; y -= ruler.step) {
        surface.Line(QPointF(0, y), QPointF(2, y));
        surface.setCurrentY(surface.CurrentY() + ruler.labelRise);
        surface.Print(y);

        surface.Line(QPointF(right - ruler.rightTickLength, y), QPointF(right, y));
        // The tick ends at the right edge, so the label's x is moved back in by rightLabelInset
        // before printing.
        surface.setCurrentY(surface.CurrentY() + ruler.labelRise);
        surface.setCurrentX(right - ruler.rightLabelInset);
        surface.Print(y);
    }
}

} // namespace fw
