// The drawing surface, by its pixels, on a picture box.
#include <QPainter>
#include <functional>

#include "runtime/controls/picturebox.h"
#include "runtime/graphics/screen.h"
#include "tests/support/lesson_fixture.h"

using namespace testing_support;

namespace {

// Red is the lowest byte and blue the highest, so 0x0000FF is red.
constexpr rt::Color kBack = 0x80FF80, kRed = 0x0000FF, kBlue = 0xFF0000;

// A drawing area of 200 by 100 pixels with the scale (0,1000)-(1000,0).
class SurfaceTest : public ::testing::Test {
protected:
    SurfaceTest()
    {
        form.setScaleMode(rt::vbPixels);
        // The border takes 2 pixels on each side, which leaves the 200 by 100 of the drawing area.
        box.Move(10, 10, 204, 104);
        box.setBackColor(kBack);
        // A pixel is now 5 units wide and 10 units high, with y running upwards: the point (500,
        // 900) is pixel (100, 10). The expected pixels in the tests below follow from this.
        box.Scale(0, 1000, 1000, 0);
    }

    // The pixels of the drawing area that a fresh paint shows in a colour.
    QRegion painted(rt::Color colour)
    {
        // Only the inside of the border is grabbed, so the region counts from the drawing area's
        // own corner.
        const QImage image = box.widget()->grab(box.widget()->contentsRect()).toImage();
        QRegion region;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == rt::toQColor(colour))
                    region += QRect(x, y, 1, 1);
        return region;
    }
    QRect extentOf(rt::Color colour) { return painted(colour).boundingRect(); }
    rt::Color colourAt(double x, double y) { return rt::Color(box.Point({x, y})); }

    static rt::Picture redOverBlue(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 0, width, height / 2, Qt::red);
        return rt::Picture(image);
    }

    SquareForm form;
    // Declared after the form it sits on, so it is destroyed first.
    rt::PictureBox box{form, u"Picture1"_s};
};

TEST_F(SurfaceTest, ScalesRunEitherWayAndConvertLengths)
{
    EXPECT_EQ(QSizeF(box.ScaleWidth(), box.ScaleHeight()), QSizeF(1000, -1000));
    // The vertical scale runs upwards, so a length of 10 pixels converts to 10 times -10 units.
    EXPECT_EQ(box.ScaleY(10, rt::vbPixels, rt::vbUser), -100);

    const auto inch = float(1440 / rt::Screen.TwipsPerPixelX());
    for (const auto& [unit, text] : std::map<rt::ScaleModes, QString>{{rt::vbTwips, u"1440"_s},
                                                                      {rt::vbPoints, u"72"_s},
                                                                      {rt::vbInches, u"1"_s},
                                                                      {rt::vbMillimeters, u"25.4"_s},
                                                                      {rt::vbCentimeters, u"2.54"_s}})
        EXPECT_EQ(rt::SingleText(box.ScaleX(inch, rt::vbPixels, unit)), text);

    box.setScaleMode(rt::vbPixels);
    EXPECT_EQ(QSizeF(box.ScaleWidth(), box.ScaleHeight()), QSizeF(200, 100));
    // The columns are 0 to 199, so 200 is the first one outside.
    EXPECT_EQ(box.Point({200, 50}), -1);
    // Both y values are 5, and a scale without height could not be converted.
    EXPECT_EQ(errorNumberOf([&] { box.Scale(0, 5, 10, 5); }), 5);
}

TEST_F(SurfaceTest, PointReadsDrawingOverPictureOverBackColor)
{
    // The picture covers the left 100 pixels, x below 500. The right half shows the back colour.
    box.setPicture(redOverBlue(100, 100));
    box.PSet({100, 900}, 0x123456);
    EXPECT_EQ(colourAt(100, 900), 0x123456u);
    // Five units are one pixel, so this is the direct neighbour of the dot and still shows the
    // picture.
    EXPECT_EQ(colourAt(105, 900), kRed);
    // In this scale the far ends, y 0 and x 1000, count as the last row and column and not as
    // outside.
    EXPECT_EQ(colourAt(0, 0), kBlue);
    EXPECT_EQ(colourAt(1000, 1000), kBack);
    for (const QPointF outside : {QPointF(-1, 500), QPointF(2000, 10), QPointF(500, 1001), QPointF(500, -32768)})
        EXPECT_EQ(box.Point(outside), -1);

    box.Cls();
    // `Cls` removes the drawing but not the picture, which shows again where the dot was.
    EXPECT_EQ(colourAt(100, 900), kRed);
}

TEST_F(SurfaceTest, PSetIsARoundDotDrawWidthAcross)
{
    for (const int width : {1, 6, 10}) {
        box.Cls();
        box.setDrawWidth(width);
        box.PSet({500, 900}, kRed);
        const QRect dot = extentOf(kRed);
        // The centre is pixel (100, 10). A width of 6 starts 3 pixels before it and covers 97 to
        // 102 across and 7 to 12 down.
        EXPECT_EQ(dot, QRect(100 - width / 2, 10 - width / 2, width, width));
        // The corner of the enclosing square stays free on a round dot. Only a dot of one pixel
        // fills its square.
        EXPECT_EQ(painted(kRed).contains(dot.topLeft()), width == 1);
    }
}

TEST_F(SurfaceTest, CirclesAreRoundInHorizontalUnitsAndNeighboursLeaveNoGaps)
{
    // The radii grow by a fifth of a pixel, from 20 to 40 pixels, so together the circles must
    // fill a ring.
    for (int radius = 100; radius <= 200; ++radius)
        box.Circle({500, 500}, float(radius), kRed);
    // 200 horizontal units are 40 pixels, so the ring spans 2 * 40 + 1 = 81 both ways. Measured in
    // vertical units it would be only half as high.
    EXPECT_EQ(extentOf(kRed), QRect(60, 10, 81, 81));
    // The ring to check keeps 2 pixels away from the outermost and the innermost circle, so the
    // rounding of their edges does not count as a gap.
    const QRegion ring = QRegion(62, 12, 77, 77, QRegion::Ellipse) - QRegion(78, 28, 45, 45, QRegion::Ellipse);
    EXPECT_TRUE((ring - painted(kRed)).isEmpty());
    EXPECT_EQ(colourAt(500, 500), kBack);
}

TEST_F(SurfaceTest, LinesAndFilledBoxesIncludeBothEnds)
{
    box.Line({490, 100}, {510, 900}, kBlue, rt::LineForm::FilledBox);
    // x 490 to 510 is columns 98 to 102 and y 900 to 100 is rows 10 to 90, which makes 5 by 81
    // with both ends included.
    EXPECT_EQ(painted(kBlue), QRegion(98, 10, 5, 81));
    EXPECT_EQ(QPointF(box.CurrentX(), box.CurrentY()), QPointF(510, 900));

    box.setForeColor(kRed);
    box.Line({980, 0}, {1000, 0});
    EXPECT_EQ(painted(kRed), QRegion(196, 99, 4, 1));

    box.setDrawWidth(6);
    box.Line({490, 100}, {510, 900}, kBlue, rt::LineForm::FilledBox);
    // The outline is 6 wide around columns 98 and 102, so it reaches from 95 to 104.
    EXPECT_EQ(extentOf(kBlue).width(), 10);
}

TEST_F(SurfaceTest, PaintPicturePaintsUprightAndStretchesItsPart)
{
    box.PaintPicture(redOverBlue(40, 40), {0, 0, 1000, 1000}, {0, 0, 1000, 1000});
    // The picture's top stays on top although y runs upwards in this scale.
    EXPECT_EQ(painted(kRed), QRegion(0, 0, 200, 50));
    EXPECT_EQ(painted(kBlue), QRegion(0, 50, 200, 50));

    box.Cls();
    box.setScaleMode(rt::vbPixels);
    box.PaintPicture(redOverBlue(40, 40), {20, 30, 40, 40}, {10, 15, 10, 10});
    // Rows 15 to 24 of the picture are taken, of which 15 to 19 are red. Stretched four times,
    // these 5 rows become 20.
    EXPECT_EQ(painted(kRed), QRegion(20, 30, 40, 20));
    EXPECT_EQ(errorNumberOf([&] { box.PaintPicture({}, {0, 0, 1, 1}, {0, 0, 1, 1}); }), 481);
}

TEST_F(SurfaceTest, PrintStaysInsideWhatTextWidthAndTextHeightMeasure)
{
    box.setForeColor(kRed);
    box.setFontSize(20);
    const QString text = u"HHH\r\nH"_s;
    EXPECT_EQ(box.TextWidth(text), box.TextWidth(u"HHH"_s));
    EXPECT_EQ(box.TextHeight(text), 2 * box.TextHeight(u"H"_s));
    box.setCurrentX(100);
    box.setCurrentY(900);
    box.Print(text);
    // Back to pixels: the text starts at (100, 900), which is pixel (20, 10), and its height is
    // negative in an upward scale, hence the -10.
    const QRect measured(20, 10, qRound(box.TextWidth(text) / 5), qRound(box.TextHeight(text) / -10));
    EXPECT_TRUE(measured.contains(extentOf(kRed)));
    EXPECT_GT(extentOf(kRed).height(), measured.height() / 2);
    // After printing, the position is at the left edge and below both lines. Adding the negative
    // height moves it down.
    EXPECT_EQ(QPointF(box.CurrentX(), box.CurrentY()), QPointF(0, 900 + box.TextHeight(text)));

    const auto printed = [&](const auto& item) {
        box.Cls();
        box.setCurrentY(900);
        box.Print(item);
        return painted(kRed);
    };
    // A number keeps a place for its sign, so 80 prints like the text with a leading space.
    EXPECT_EQ(printed(80), printed(u" 80"_s));
}

TEST_F(SurfaceTest, ADrawingOutlastsResizing)
{
    box.PSet({900, 100}, kRed);
    // With the border this leaves no drawing area, and drawing on it must do no harm.
    box.setWidth(1);
    box.PSet({0, 0}, kBlue);
    box.setWidth(304);
    box.PSet({900, 100}, kRed);
    // The first dot keeps its pixel, 180, while the same point in the wider area of 300 pixels is
    // at 270.
    EXPECT_EQ(painted(kRed), QRegion(180, 90, 1, 1) + QRegion(270, 90, 1, 1));
}

TEST_F(SurfaceTest, AUserScaleSpansTheBoxAtEverySizeAndAFixedUnitKeepsItsSize)
{
    // The steps build on each other: the third sets only the width and keeps the height of 300
    // from the second. The border takes 4 off each size.
    const std::pair<std::function<void()>, QSize> resizes[] = {
        {[&] { box.setHeight(24); }, {200, 20}},
        {[&] { box.Move(0, 0, 104, 304); }, {100, 300}},
        {[&] {
             box.setWidth(1); // no area at all for a moment
             box.setWidth(404);
         },
         {400, 300}},
    };
    for (const auto& [resize, area] : resizes) {
        resize();
        SCOPED_TRACE(area.width());
        EXPECT_EQ(QRectF(box.ScaleLeft(), box.ScaleTop(), box.ScaleWidth(), box.ScaleHeight()),
                  QRectF(0, 1000, 1000, -1000));
        box.Cls();
        box.PSet({500, 500}, kRed);
        EXPECT_EQ(painted(kRed), QRegion(area.width() / 2, area.height() / 2, 1, 1));
        EXPECT_EQ(colourAt(500, 500), kRed);
        EXPECT_EQ(colourAt(999, 1), kBack);
    }

    box.setScaleMode(rt::vbPixels);
    box.setHeight(54);
    // The width of 400 is left from the last step above. In pixels the scale follows the area
    // instead of keeping its numbers.
    EXPECT_EQ(QSizeF(box.ScaleWidth(), box.ScaleHeight()), QSizeF(400, 50));
}

TEST_F(SurfaceTest, HugeAreasFontsAndTextsAreHandledAndSizesBeyondRefused)
{
    box.Move(0, 0, 30000, 30000);
    box.setScaleMode(rt::vbPixels);
    box.setFontSize(2160);
    const QString text(100000, u'W');
    // The width must grow with the number of letters, within 0.1 percent, without overflowing or
    // being cut.
    EXPECT_NEAR(box.TextWidth(text) / box.TextWidth(u"W"_s), 100000, 100);
    // Starts half the text's width to the left, so that the area lies in the middle of a line far
    // wider than itself.
    box.setCurrentX(-box.TextWidth(text) / 2);
    box.Print(text);
    EXPECT_EQ(colourAt(29000, 29000), kBack);
    box.setForeColor(kRed);
    // The solid square is centred on the area's corner, so its lower right quarter must cover the
    // pixel read below.
    box.setCurrentX(-box.TextWidth(u"■"_s) / 2);
    box.setCurrentY(-box.TextHeight(u"■"_s) / 2);
    box.Print(u"■"_s);
    EXPECT_EQ(colourAt(10, 10), kRed);

    for (const float size : {0.5F, 2161.F, -1.F})
        EXPECT_EQ(errorNumberOf([&] { box.setFontSize(size); }), 380);
    // A refused size leaves the old one in force, and 2160 itself is still allowed.
    EXPECT_EQ(box.FontSize(), 2160);
}

TEST(Colours, RGBAndQBColor)
{
    EXPECT_EQ(rt::RGB(1, 2, 3), 0x030201u);
    for (const auto& [index, colour] :
         std::map<int, rt::Color>{{1, 0x800000}, {4, 0x000080}, {7, 0xC0C0C0}, {8, 0x808080}, {12, kRed}})
        EXPECT_EQ(rt::QBColor(index), colour);
    // The indexes run from 0 to 15, so the first value beyond each end is refused.
    EXPECT_EQ(errorNumberOf([] { rt::QBColor(16); }), 5);
    EXPECT_EQ(errorNumberOf([] { rt::QBColor(-1); }), 5);
}

} // namespace
