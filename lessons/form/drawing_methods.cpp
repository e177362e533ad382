/*
 * Builds the entries for the methods that draw on the lesson window or measure it. Each function
 * fills a fw::Method with a name and a text and attaches lambdas: run carries out the
 * demonstration, and select, where there is one, lays out the panel beforehand. The lambdas hold
 * the lesson by reference, so it must outlive the entries. Font size, draw width and colour are
 * set on the window itself and last until something sets them again.
 */
#include "lessons/form/drawing_methods.h"

#include "framework/drawing_steps.h"
#include "lessons/form/form_texts.h"
#include "runtime/language/random.h"

namespace lessons::form {
namespace {

// The window's outer size is in twips, yet it is converted as so many pixels.
fw::Method conversionMethod(FormLesson& lesson, fw::Method method, fw::Conversion convert,
                            float (rt::Form::*size)() const)
{
    // The size is read through the member pointer at each call, so a run after the window has been
    // resized shows the new values.
    const auto fill = [&lesson, convert, size] { fw::showInAllUnits(lesson.panel, lesson, convert, (lesson.*size)()); };
    method.select = [&lesson, fill] {
        fw::ShowUnitPanel(lesson.panel, 550, 110, 30);
        fill();
    };
    method.run = [fill](int, int) { fill(); };
    return method;
}

void printCentred(FormLesson& lesson)
{
    lesson.setFontSize(rt::CSng(lesson.panel.Text2.Text())); // first: a bad size clears nothing
    lesson.Cls();
    const QString SampleText = lesson.panel.Text1.Text();
    // Half of the space left over goes before the text: a width of 600 and a text of 200 start it
    // at 200. The font size must be set by now, since both measures depend on it; a text wider
    // than the window starts at a negative place.
    lesson.setCurrentX((lesson.ScaleWidth() - lesson.TextWidth(SampleText)) / 2);
    lesson.setCurrentY((lesson.ScaleHeight() - lesson.TextHeight(SampleText)) / 2);
    lesson.Print(SampleText);
}

// The method's name is the sample text. Its measure goes into the font size box, and so becomes
// the size of the demonstration.
fw::Method textMethod(FormLesson& lesson, fw::Method method, float fontSize,
                      float (rt::Surface::*measure)(const QString&) const)
{
    // The name is copied into the lambda, which outlives this local method. The font is set before
    // measuring, as the result depends on it: TextHeight is taken at size 64, TextWidth at 10.
    method.select = [&lesson, sample = method.name, fontSize, measure] {
        constexpr fw::CaptionPlace beside{-100, 3, 110};
        lesson.setFontSize(fontSize);
        lesson.panel.show({
            {1, {550, 110, 100, 20}, sample, u" 文字列  ="_s, beside},
            {2, {550, 150, 100, 20}, rt::SingleText((lesson.*measure)(sample)), u" フォント の大きさ   ="_s, beside},
        });
    };
    method.run = [&lesson](int, int) { printCentred(lesson); };
    return method;
}

} // namespace

fw::Method circleMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"Circle"_s, .explanation = circleText()};
    method.run = [&lesson](int, int) {
        // The top left corner becomes (0, 100) and the bottom right (67, 0), so y grows upwards
        // and the centre (50, 50) lies halfway down, about three quarters across.
        lesson.Scale(0, 100, 67, 0);
        fw::drawCircles(lesson, {50, 50}, 0, 15);
    };
    return method;
}

fw::Method clsMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"Cls"_s, .explanation = clsText()};
    method.run = [&lesson](int, int) {
        // Cls() removes just what was drawn; ResetDemo() then goes back to pixels and parks the
        // panel and the combos.
        lesson.Cls();
        lesson.ResetDemo();
    };
    return method;
}

fw::Method lineMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"Line"_s, .explanation = lineText()};
    method.run = [&lesson](int, int) {
        // Asked for at each run, because tightenLayout() can move the frame and label it depends
        // on. Both corners take the same shift, so the box stays 10 wide and 250 high.
        const QPointF shift = lesson.clearance();
        lesson.Line(QPointF(580, 400) + shift, QPointF(590, 150) + shift, fw::randomColour(), rt::LineForm::FilledBox);
    };
    return method;
}

fw::Method paintPictureMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"PaintPicture"_s, .explanation = paintPictureText()};
    method.run = [&lesson](int, int) {
        // The picture first becomes the window's own, and PaintPicture() draws from there. The
        // shift moves the target area but keeps it 400 by 400.
        lesson.setPicture(rt::LoadPicture(u"C:\\rumo_file12\\OLEF30.bmp"_s));
        lesson.PaintPicture(lesson.Picture(), QRectF(500, 150, 400, 400).translated(lesson.clearance()),
                            {10, 10, 100, 100});
    };
    return method;
}

fw::Method pointMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"Point"_s, .explanation = pointText()};
    method.select = [&lesson] {
        // The panel comes first, since the colour is shown in it.
        lesson.panel.show(fw::pointPanel(540));
        fw::showPointColour(lesson.panel, lesson);
    };
    method.run = [&lesson](int, int) { fw::showPointColour(lesson.panel, lesson); };
    return method;
}

fw::Method pSetMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"PSet"_s, .explanation = pSetText()};
    method.run = [&lesson](int, int) {
        // These three stay for the demonstrations that follow.
        lesson.setDrawWidth(10);
        lesson.setForeColor(rt::QBColor(4));
        lesson.setFontSize(50);
        // Rnd() is at least 0 and below 1, so the dot falls inside the window whatever the scale.
        const float DotX = rt::Rnd() * lesson.ScaleWidth();
        const float DotY = rt::Rnd() * lesson.ScaleHeight();
        lesson.PSet({DotX, DotY}, fw::randomQBColor());
    };
    return method;
}

fw::Method scaleMethod(FormLesson& lesson)
{
    fw::Method method{.name = u"Scale"_s, .explanation = scaleText()};
    method.run = [&lesson](int, int) {
        // PSet leaves a font size of 50 and a draw width of 10 behind, so both are set before the
        // rulers are drawn.
        lesson.setFontSize(15);
        lesson.setDrawWidth(1);
        lesson.Scale(0, 110, 130, 0);
        fw::drawRulers(lesson, {.step = 5, .rightTickLength = 1, .labelRise = 2, .rightLabelInset = 9});
    };
    return method;
}

fw::Method scaleXMethod(FormLesson& lesson)
{
    return conversionMethod(lesson, {.name = u"ScaleX"_s, .explanation = scaleXText()}, &rt::Surface::ScaleX,
                            &rt::Form::Width);
}

fw::Method scaleYMethod(FormLesson& lesson)
{
    return conversionMethod(lesson, {.name = u"ScaleY"_s, .explanation = scaleYText()}, &rt::Surface::ScaleY,
                            &rt::Form::Height);
}

fw::Method textHeightMethod(FormLesson& lesson)
{
    return textMethod(lesson, {.name = u"TextHeight"_s, .explanation = textHeightText()}, 64, &rt::Surface::TextHeight);
}

fw::Method textWidthMethod(FormLesson& lesson)
{
    return textMethod(lesson, {.name = u"TextWidth"_s, .explanation = textWidthText()}, 10, &rt::Surface::TextWidth);
}

} // namespace lessons::form
