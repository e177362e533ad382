// The methods of the PictureBox lesson that draw, measure and convert.
#include "framework/drawing_steps.h"
#include "lessons/picturebox/picturebox_lesson.h"
#include "lessons/picturebox/picturebox_texts.h"
#include "runtime/events/dispatch.h"
#include "runtime/language/random.h"

namespace lessons {
namespace {

namespace texts = picturebox_texts;

constexpr int kDotWidth = 6;

// Text1 to Text3, one under the other.
fw::PanelRow row(int number, const QString& caption, std::optional<QString> text = {})
{
    // Rows stand 30 apart: number 1 gets top 110, number 3 gets top 170. A row given no text keeps
    // the optional empty, as in the third row of textMeasureMethod, which that method fills
    // itself.
    return {number, {500, 80 + 30 * float(number), 100, 20}, std::move(text), caption, {-120, 3, 110}};
}

void setRandomDot(rt::PictureBox& box)
{
    // Once the box is in pixels, ScaleWidth and ScaleHeight are pixel counts, so the switch has to
    // come before they are read. The box stays in pixels afterwards, which is why usage 1 of PSet
    // sets the standard scale again.
    box.setScaleMode(rt::vbPixels);
    box.setDrawWidth(kDotWidth);
    // Rnd gives a fraction below 1, so x falls between 0 and the width: 0.25 in a box 200 wide
    // gives 50.
    const int x = rt::CInt(rt::Rnd() * box.ScaleWidth());
    const int y = rt::CInt(rt::Rnd() * box.ScaleHeight());
    box.PSet(QPointF(x, y), fw::randomQBColor());
    // Lets waiting events run, so another click may be handled before this call returns.
    rt::DoEvents();
}

// In a scale whose y runs upwards from 0, where heights are negative.
void printCentred(rt::PictureBox& box, const QString& text)
{
    // In the standard scale ScaleHeight is -1000. A text height of -40 gives a halfHeight of -20,
    // so CurrentY becomes 500 + 20 = 520, half a line above the middle, and the text hangs down
    // from there. A text 200 wide starts at 500 - 100 = 400.
    const int halfHeight = rt::CInt(box.TextHeight(text) / 2);
    const int halfWidth = rt::CInt(box.TextWidth(text) / 2);
    box.setCurrentY(-box.ScaleHeight() / 2 - float(halfHeight));
    box.setCurrentX(box.ScaleWidth() / 2 - float(halfWidth));
    box.Print(text);
}

} // namespace

fw::Method PictureBoxLesson::circleMethod()
{
    return {
        .name = u"Circle"_s,
        .explanation = texts::circle(),
        .run =
            [this](int t, int) {
                // The centre is the middle of the standard scale that ResetDemo sets.
                fw::drawCircles(box(t), {500, 500}, 300, 400);
            },
    };
}

fw::Method PictureBoxLesson::clsMethod()
{
    return {.name = u"Cls"_s, .explanation = texts::cls(), .run = [this](int t, int) { box(t).Cls(); }};
}

fw::Method PictureBoxLesson::lineMethod()
{
    fw::Method method{.name = u"Line"_s, .explanation = texts::line()};
    method.run = [this](int t, int) {
        // The two points are opposite corners of a filled bar, 20 wide and 800 high in the
        // standard scale, so it looks like a thick upright line through the middle.
        box(t).Line({490, 100}, {510, 900}, rt::RGB(0, 0, 255), rt::LineForm::FilledBox);
    };
    return method;
}

fw::Method PictureBoxLesson::paintPictureMethod()
{
    fw::Method method{.name = u"PaintPicture"_s, .explanation = texts::paintPicture()};
    method.run = [this](int t, int) {
        const QRectF wholeBox(0, 0, 1000, 1000);
        box(t).PaintPicture(Picture50.Picture(), wholeBox, wholeBox);
    };
    return method;
}

fw::Method PictureBoxLesson::pointMethod()
{
    fw::Method method{.name = u"Point"_s, .explanation = texts::point()};
    // The panel has to be up before showPointColour works with it. Selecting starts with
    // Picture10, so there is a result before the first click.
    method.select = [this] {
        panel.show(fw::pointPanel(490));
        fw::showPointColour(panel, Picture10);
    };
    method.run = [this](int t, int) { fw::showPointColour(panel, box(t)); };
    return method;
}

fw::Method PictureBoxLesson::pSetMethod()
{
    fw::Method method{u"PSet"_s, {u"設定座標"_s, u"ランダム座標"_s}, texts::pSet()};
    method.select = [this] {
        panel.show({row(1, u" PSetする X 座標  ="_s, u"500"_s), row(2, u" PSetする Y 座標   ="_s, u"500"_s),
                    row(3, u" PSetする 色   ="_s, u"12"_s)});
    };
    method.run = [this](int t, int usage) {
        if (usage == 1) {
            // The panel first: a typo leaves the box as it was.
            const QPointF at = fw::typedPoint(panel);
            const rt::Color colour = rt::QBColor(rt::CInt(panel.Text3.Text()));
            // The random usage leaves the box in pixels; without this step a typed 500 would mean
            // pixel 500 and not the middle.
            setStandardScale(box(t));
            box(t).setDrawWidth(kDotWidth);
            box(t).PSet(at, colour);
        } else if (usage == 2) {
            setRandomDot(box(t));
        }
    };
    return method;
}

fw::Method PictureBoxLesson::scaleMethod()
{
    fw::Method method{.name = u"Scale"_s, .explanation = texts::scale()};
    method.run = [this](int t, int) {
        // PSet leaves a DrawWidth of 6 behind, which would thicken the rulers. The new scale runs
        // from 0 to 100 with y upwards and stays on the box after the rulers are drawn.
        box(t).setDrawWidth(1);
        box(t).Scale(0, 100, 100, 0);
        fw::drawRulers(box(t), {.step = 20, .rightTickLength = 2, .labelRise = 1.5, .rightLabelInset = 30});
    };
    return method;
}

// ScaleX and ScaleY: the pixel box resizes the target, whose size then shows in every unit.
fw::Method PictureBoxLesson::conversionMethod(const QString& name, fw::Lines explanation, Qt::Orientation axis)
{
    const bool alongX = axis == Qt::Horizontal;
    // Shared by select and run. The lambdas hold copies of it and of alongX, because they are
    // called long after this function has returned.
    const auto showSize = [this, alongX](int t) {
        if (alongX)
            fw::showInAllUnits(panel, box(t), &rt::Surface::ScaleX, box(t).Width());
        else
            fw::showInAllUnits(panel, box(t), &rt::Surface::ScaleY, box(t).Height());
    };
    fw::Method method{.name = name, .explanation = std::move(explanation)};
    method.select = [=, this] {
        fw::ShowUnitPanel(panel, 500, 100, 20);
        showSize(0);
    };
    method.run = [=, this](int t, int) {
        // The text is converted before the box is touched, so input that is no number leaves the
        // size alone. The size is then read back from the box, not from the field.
        const float size = rt::CSng(panel.Text3.Text());
        alongX ? box(t).setWidth(size) : box(t).setHeight(size);
        showSize(t);
    };
    return method;
}

// TextHeight and TextWidth. Text3 shows the measure without the sign that the upward y gives a height.
fw::Method PictureBoxLesson::textMeasureMethod(const QString& name, fw::Lines explanation,
                                               float (rt::Surface::*measure)(const QString&) const)
{
    // The font size has to be set before measuring, as the measure depends on it. EventMessage
    // keeps the measured text for run to print. A height of -40 shows as 40.
    const auto showMeasure = [this, measure](int t) {
        EventMessage = panel.Text1.Text();
        box(t).setFontSize(rt::CSng(panel.Text2.Text()));
        panel.Text3.setText(rt::SingleText(std::abs((box(t).*measure)(EventMessage))));
    };
    fw::Method method{.name = name, .explanation = std::move(explanation)};
    method.select = [=, this] {
        // The rows go up first because showMeasure reads Text1 and Text2. The method's own name
        // serves as the sample text, at size 10.
        panel.show({row(1, u" 文字列  ="_s, name), row(2, u" フォント の大きさ   ="_s, u"10"_s),
                    row(3, u" %1 の値   ="_s.arg(name))});
        showMeasure(0);
    };
    method.run = [=, this](int t, int) {
        showMeasure(t);
        printCentred(box(t), EventMessage);
    };
    return method;
}

} // namespace lessons
