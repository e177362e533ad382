#pragma once
// The lesson on the methods of the PictureBox: three boxes to draw on, each in a scale of 1000 by
// 1000 with y upwards, and Picture50 as the source of pictures and as an automatic link.
#include "framework/link_lesson.h"

namespace lessons {

class PictureBoxLesson : public fw::LinkLesson {
public:
    PictureBoxLesson();

    // Also puts back the scales, font sizes and drag modes; drawings and DrawWidth stay.
    void ResetDemo() override;
    // Also flattens the targets to the height of a cell.
    void ShowLinkPanel() override;
    // Also parks those rows of the previous method's panel that would cover the link panel.
    void selectLinkMethod() override;

    rt::PictureBox& box(int t) { return targetAs<rt::PictureBox>(t); }

    rt::PictureBox Picture10{*this, u"Picture10"_s};
    rt::PictureBox Picture20[2]{{*this, u"Picture20"_s, 0}, {*this, u"Picture20"_s, 1}};

    // The path handed to each picture load; after start-up it keeps the last one.
    QString PicturePath;

protected:
    void InitDemoTargets() override;

private:
    static void setStandardScale(rt::PictureBox& box) { box.Scale(0, 1000, 1000, 0); }

    fw::Method oleDragMethod();

    // The drawing methods, in picturebox_drawing.cpp.
    fw::Method circleMethod();
    fw::Method clsMethod();
    fw::Method lineMethod();
    fw::Method paintPictureMethod();
    fw::Method pointMethod();
    fw::Method pSetMethod();
    fw::Method scaleMethod();
    fw::Method conversionMethod(const QString& name, fw::Lines explanation, Qt::Orientation axis);
    fw::Method textMeasureMethod(const QString& name, fw::Lines explanation,
                                 float (rt::Surface::*measure)(const QString&) const);
};

} // namespace lessons
