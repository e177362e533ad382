#include "scrollbar_lesson.h"

#include "spreadsheet.h"
#include "spreadsheet_refresh_text.h"
#include "text_variants.h"

namespace lessons {
namespace {

// What one orientation's lesson sets apart from the other's.
struct Orientation {
    QString controlName;   // "HScrollBar"
    QString barName;       // "HScroll": the targets are HScroll10, HScroll20(0), HScroll20(1)
    std::array<fw::Geometry, 3> homes;
    fw::Geometry zOrderStack;
    float zOrderStepTop, zOrderStepLeft;
};

// Six methods: the common seven without OLEDrag. The targets carry no colour and no caption.
fw::LessonParams lessonParams(const Orientation& o)
{
    fw::LessonParams p;
    p.controlName = o.controlName;
    p.headingLeft = 220;
    p.methods = fw::commonMethods();
    p.methods.removeAll(QStringLiteral("OLEDrag"));
    p.methodFrameHeight = 155;
    p.counterPanelTop = 150;   // above the bars, which start at top 200
    p.zOrderStack = o.zOrderStack;
    p.zOrderStepTop = o.zOrderStepTop;
    p.zOrderStepLeft = o.zOrderStepLeft;
    p.placeTargetsAtInit = false;
    p.usage3RestoresColours = false;      // the Values come back through the counter panel
    p.firstUsagesEnableTargets = false;   // no bar is ever disabled here
    const QString names[] = {o.barName + QStringLiteral("10"), o.barName + QStringLiteral("20(0)"),
                             o.barName + QStringLiteral("20(1)")};
    for (std::size_t t = 0; t < 3; ++t)
        p.targets[t] = {names[t], {}, 0, 0, o.homes[t]};
    return p;
}

// Geometry is top, left, width, height.
const Orientation kHorizontal{
    QStringLiteral("HScrollBar"),
    QStringLiteral("HScroll"),
    {{{200, 370, 250, 50}, {270, 370, 250, 50}, {340, 370, 250, 50}}},
    {200, 370, 200, 100},
    20,
    30,
};

const Orientation kVertical{
    QStringLiteral("VScrollBar"),
    QStringLiteral("VScroll"),
    {{{200, 390, 50, 150}, {200, 480, 50, 150}, {200, 570, 50, 150}}},
    {150, 420, 100, 200},
    30,
    30,
};

const QString kRefresh = QStringLiteral("Refresh");

// After the opening that the spreadsheet lessons share.
const fw::Lines kHorizontalRefreshLines{
    QStringLiteral("  (1) Refresh使用 の場合。"),
    QStringLiteral("    - {targetsComma}の各コントロールにカウント数0,1000,2000ごとに"),
    QStringLiteral("    - {targetsComma}の各コントロールに書き込まれた内容をRefreshメソッドを使用し表示します。。"),
    QStringLiteral("  (2) Refresh未使用 の場合。"),
    QStringLiteral("    - {targetsComma}の各コントロールにカウント数0,1000,2000ごとに"),
    QStringLiteral("    - {targetsComma}の各コントロールに書き込まれた内容をRefreshメソッドを使用していないので、カウント終了後に表示されます。"),
};

} // namespace

ScrollBarLesson::ScrollBarLesson(fw::LessonParams params) : fw::LessonWindow(std::move(params))
{
    fw::nameControlsInMoveStep3(texts());
}

void ScrollBarLesson::setBars(rt::ScrollBar& bar10, rt::ScrollBar& bar20_0, rt::ScrollBar& bar20_1)
{
    setTargets(bar10, bar20_0, bar20_1);
    // The lesson handles no event of its bars.
    for (int t = 0; t < 3; ++t) {
        target(t).Click = nullptr;
        target(t).OLEStartDrag = nullptr;
    }
}

void ScrollBarLesson::ZeroValues()
{
    for (int t = 0; t < 3; ++t)
        bar(t).setValue(0);
}

void ScrollBarLesson::LayOut()
{
    fw::LessonWindow::LayOut();
    ZeroValues();
}

// The bars home, the work panel parked with the counter boxes emptied, Frame2 restored, and
// the Values where the framework puts the colours back. No bar is ever disabled here.
void ScrollBarLesson::ResetDemo()
{
    for (int t = 0; t < 3; ++t)
        PutHome(t);
    ParkWorkPanel();
    for (rt::TextBox* box : {&Text1, &Text2, &Text7})
        box->setText(QString());
    Frame2.Move(200, 50, params().usageFrameWidth, params().usageFrameHeight);
    SetUsageCaptions(UsageCaptions(QString()));
    ZeroValues();
}

void ScrollBarLesson::ShowCounterPanel()
{
    ShowCounterBoxes();
    ZeroValues();
}

// The Value and the spreadsheet come before the usage is looked at, so a blank usage moves the
// bar and starts one too. The new scroll box shows at the bar's Refresh, else when the
// demonstration ends.
void ScrollBarLesson::DemoRefresh(int t, int usage)
{
    bar(t).setValue(5000);
    fw::StartSpreadsheet();
    if (usage == 1 || usage == 2)
        CountAndRefresh(t, usage == 1, 1000);
}

HScrollBarLesson::HScrollBarLesson()
    : ScrollBarLesson(lessonParams(kHorizontal)),
      HScroll10(*this, QStringLiteral("HScroll10")),
      HScroll20{rt::HScrollBar(*this, QStringLiteral("HScroll20"), 0), rt::HScrollBar(*this, QStringLiteral("HScroll20"), 1)}
{
    setBars(HScroll10, HScroll20[0], HScroll20[1]);
    texts().setMethodLines(kRefresh, spreadsheetRefreshOpening() + kHorizontalRefreshLines);
    texts().replaceAboutLine(13, QStringLiteral("   - 使用されたメソッドの結果を確認する方法についての説明をしています。"));
}

// The framework's Refresh text with a shallower line 2, the spreadsheet line, and the count of
// the first usage at 500.
VScrollBarLesson::VScrollBarLesson()
    : ScrollBarLesson(lessonParams(kVertical)),
      VScroll10(*this, QStringLiteral("VScroll10")),
      VScroll20{rt::VScrollBar(*this, QStringLiteral("VScroll20"), 0), rt::VScrollBar(*this, QStringLiteral("VScroll20"), 1)}
{
    setBars(VScroll10, VScroll20[0], VScroll20[1]);
    texts().replaceLine(kRefresh, 2, QStringLiteral(" 　- コントロールを強制的に更新します。"));
    texts().insertLine(kRefresh, 8,
                       QStringLiteral("   - Excelをオープンしたとき、画面の半分程度の大きさになるようにしておきます。"));
    texts().replaceLine(kRefresh, 12,
                        QStringLiteral("   - {targetsComma}の各コントロールにカウント数500のとき,Refreshメソッドを実行します。"));
}

} // namespace lessons
