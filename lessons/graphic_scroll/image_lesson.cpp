#include "image_lesson.h"

#include "spreadsheet.h"
#include "spreadsheet_refresh_text.h"
#include "text_variants.h"

namespace lessons {
namespace {

// Home: 80 wide and 100 high, side by side. Images have no colour, so the colours stay unset.
fw::LessonParams lessonParams()
{
    fw::LessonParams p;
    p.controlName = QStringLiteral("Image");
    p.headingLeft = 240;
    p.methods = fw::commonMethods();
    p.methods.removeAll(QStringLiteral("SetFocus"));
    p.methodFrameHeight = 160;
    p.usageFrameWidth = 125;
    p.placeTargetsAtInit = false;
    p.usage3RestoresColours = false;      // images have no colour
    p.firstUsagesEnableTargets = false;   // nor an enabled state the lesson looks after
    p.targets = {{
        {QStringLiteral("Image10"), {}, 0, 0, {250, 370, 80, 100}},
        {QStringLiteral("Image20(0)"), {}, 0, 0, {250, 460, 80, 100}},
        {QStringLiteral("Image20(1)"), {}, 0, 0, {250, 550, 80, 100}},
    }};
    return p;
}

// After the opening that the spreadsheet lessons share.
const fw::Lines kRefreshLines{
    QStringLiteral("    - カウンターがスタートしたときにコントロールのBackColorを変更します。"),
    QStringLiteral("  (1) Refresh使用 の場合。"),
    QStringLiteral("    - Image20(0),Image20(1)の各コントロールにカウント数500のとき,Refreshメソッドを実行します。"),
    QStringLiteral("    　その時点での変化を確認します。ただし、Image10は、設定が異なるために変化しません。"),
    QStringLiteral("  (2) Refresh未使用 の場合。"),
    QStringLiteral("    - Image20(0),Image20(1)の各コントロールにカウント数が2000になるまでRefreshメソッドを実行しません。"),
    QStringLiteral("    　(1)の場合の変化を比較確認します。"),
};

} // namespace

ImageLesson::ImageLesson()
    : fw::LessonWindow(lessonParams()),
      Image10(*this, QStringLiteral("Image10")),
      Image20{rt::Image(*this, QStringLiteral("Image20"), 0), rt::Image(*this, QStringLiteral("Image20"), 1)}
{
    setTargets(Image10, Image20[0], Image20[1]);
    fw::nameControlsInMoveStep3(texts());
    fw::spaceControlNameInOLEDragHint(texts());
    texts().setMethodLines(QStringLiteral("Refresh"), spreadsheetRefreshOpening() + kRefreshLines);
}

void ImageLesson::LessonStepsAtLoad()
{
    const char16_t* files[] = {u"C:\\rumo_file12\\OLEFL10.bmp", u"C:\\rumo_file12\\OLEFL20.bmp",
                               u"C:\\rumo_file12\\OLEFL30.bmp"};
    rt::Image* images[] = {&Image10, &Image20[0], &Image20[1]};
    for (int t = 0; t < 3; ++t) {
        PicturePath = QString::fromUtf16(files[t]);
        images[t]->setPicture(rt::LoadPicture(PicturePath));
    }
}

// Targets home and the work panel parked; Frame2, colours and enabled state are left alone.
void ImageLesson::ResetDemo()
{
    for (int t = 0; t < 3; ++t)
        PutHome(t);
    ParkWorkPanel();
    SetUsageCaptions(UsageCaptions(QString()));
}

// The counter boxes alone: images have no colour to set.
void ImageLesson::ShowCounterPanel() { ShowCounterBoxes(); }

// The image is made visible and the spreadsheet started before the usage is looked at, so
// every click starts one, even under a usage with no caption. The split of the count differs
// by usage and target.
void ImageLesson::DemoRefresh(int t, int usage)
{
    target(t).setVisible(true);
    fw::StartSpreadsheet();
    if (usage == 1)
        CountAndRefresh(t, true, 500);
    else if (usage == 2)
        CountAndRefresh(t, false, t == 0 ? 1000 : 500);
}

} // namespace lessons
