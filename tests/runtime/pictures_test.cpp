// LoadPicture and the Image control: pictures from the mapped drive, drawn at their own size
// and cut at the control's edges.
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include "runtime/controls/form.h"
#include "runtime/controls/image.h"
#include "runtime/graphics/picture.h"
#include "runtime/graphics/screen.h"
#include "runtime/language/errors.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/sample_drive.h"

using namespace testing_support;

namespace {

int errorOf(const QString& path)
{
    return errorNumberOf([&] { rt::LoadPicture(path); });
}

TEST(LoadPicture, ReadsThroughTheDriveAndFailsAsTheRunTimeDoes)
{
    SampleDrive drive;
    drive.addPicture(u"OLEFL10.bmp"_s);
    drive.addFile(u"rumo_file12/notes.bmp"_s, "not a bitmap");
    const rt::Picture picture = rt::LoadPicture(u"C:\\rumo_file12\\OLEFL10.bmp"_s);
    EXPECT_EQ(picture.image().size(), QImage(drive.local(u"rumo_file12/OLEFL10.bmp"_s)).size());
    EXPECT_TRUE(rt::LoadPicture().isEmpty());

    struct Case {
        const char16_t* path;
        int error;
    };
    const Case cases[] = {
        {u"C:\\rumo_file12\\OLEFL20.bmp", 53}, // not there
        {u"C:\\rumo_file12\\olefl10.bmp", 53}, // names are case-exact
        {u"C:\\rumo_file12", 53},              // a folder
        {u"C:\\..\\OLEFL10.bmp", 53},          // outside the drive
        {u"Q:\\OLEFL10.bmp", 53},
        {u"C:\\rumo_file12\\notes.bmp", 481}, // there, but no picture
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(QString::fromUtf16(c.path)), c.error) << QString::fromUtf16(c.path).toStdString();
}

// A form in pixels with one image on it, over a white background.
struct ImageOnForm : ::testing::Test {
    rt::Form form;
    rt::Image image{form, u"Image1"_s};

    ImageOnForm()
    {
        form.setBackColor(0xFFFFFF);
        form.setWidth(float(300 * rt::Screen.TwipsPerPixelX()));
        form.setHeight(float(300 * rt::Screen.TwipsPerPixelY()));
        form.setScaleMode(rt::vbPixels);
        form.Show();
    }
    // A picture of 100 x 60 pixels: red on its left half, blue on its right.
    static rt::Picture halves()
    {
        QImage img(100, 60, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (int y = 0; y < 60; ++y)
            for (int x = 50; x < 100; ++x)
                img.setPixelColor(x, y, Qt::blue);
        return rt::Picture(img);
    }
    QColor shown(int x, int y) { return form.grab().toImage().pixelColor(x, y); }
};

TEST_F(ImageOnForm, DrawsThePictureAtItsOwnSizeCutAtTheEdges)
{
    image.setPicture(halves());
    struct Case {
        float width, height;
        QPoint probe; // form pixel
        QColor colour;
    };
    const Case cases[] = {
        {40, 40, {30, 30}, Qt::red},                                    // the picture's own pixels, not scaled down
        {40, 40, {60, 30}, Qt::white},                                  // cut: its blue half lies beyond the image
        {40, 40, {30, 60}, Qt::white},   {150, 80, {80, 30}, Qt::blue}, // not stretched to a larger image either
        {150, 80, {120, 30}, Qt::white}, // the form shows where the picture does not reach
        {150, 80, {30, 90}, Qt::white},
    };
    for (const Case& c : cases) {
        image.Move(20, 20, c.width, c.height);
        EXPECT_EQ(shown(c.probe.x(), c.probe.y()), c.colour)
            << c.width << "x" << c.height << " at " << c.probe.x() << "," << c.probe.y();
    }
    EXPECT_EQ(image.Width(), 150.0f); // a picture never resizes its image
}

TEST_F(ImageOnForm, TakesItsOwnClicksAndHasNoFocus)
{
    int imageClicks = 0, formClicks = 0;
    image.Click = [&] { ++imageClicks; };
    form.Click = [&] { ++formClicks; };
    image.Move(20, 20, 50, 50);
    click(image);
    EXPECT_EQ(imageClicks, 1);
    EXPECT_EQ(formClicks, 0);

    MessageBoxes boxes;
    image.Click = [&] { image.SetFocus(); };
    click(image);
    EXPECT_TRUE(boxes.lastIsError(438));
}

} // namespace
