// The routines that put the lesson window into a known state: the targets' start-up set-up,
// the reset, and the two work panels.
#include "lesson_window.h"

namespace fw {

namespace {
constexpr float kParked = 700;  // below the 510-unit client area
}

// Changes the tops alone, so a label keeps its left and size while parked. Showing a panel has to
// set the top again.
void LessonWindow::PanelLabelsParked()
{
    for (rt::Label* l : panelLabels())
        l->setTop(kParked);
}

void LessonWindow::PutHome(int t)
{
    const Geometry& home = params_.targets[std::size_t(t)].home;
    rt::Control& c = target(t);
    c.setTop(home.top);
    c.setLeft(home.left);
    c.setHeight(home.height);
    c.setWidth(home.width);
}

void LessonWindow::SetTargetColour(int t, rt::Color colour) { target(t).setBackColor(colour); }

void LessonWindow::RestoreTargetColours()
{
    for (int t = 0; t < 3; ++t)
        SetTargetColour(t, params_.targets[std::size_t(t)].colour);
}

// Names Text1 to Text6 itself, so Text7, the third counter box, is not touched here.
void LessonWindow::ParkPanelAtStartUp()
{
    PanelLabelsParked();
    for (rt::TextBox* b : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6})
        b->setTop(kParked);
}

void LessonWindow::ZeroCounters()
{
    Counter = 0;
    DelayCounter = 0;
    AuxCounter = 0;
}

// Targets 0, 1 and 2 map to Text1, Text2 and Text7; any other number also gives Text7.
// ShowCounterBoxes keeps its own list in the same order, so change both together.
rt::TextBox& LessonWindow::CounterBox(int t)
{
    switch (t) {
    case 0: return Text1;
    case 1: return Text2;
    default: return Text7;
    }
}

void LessonWindow::InitDemoTargets()
{
    ParkPanelAtStartUp();
    // Without this switch the targets stay where they are; they still get captions and drag mode
    // 0.
    if (params_.placeTargetsAtInit)
        for (int t = 0; t < 3; ++t) {
            const Geometry g = standardHome(t);
            target(t).Move(g.left, g.top, g.width, g.height);
        }
    CaptionTargets();
    ZeroCounters();
}

void LessonWindow::CaptionTargets()
{
    for (int t = 0; t < 3; ++t) {
        // The cast gives null for a control without a caption, which is then left out.
        if (auto* captioned = dynamic_cast<rt::CaptionedControl*>(&target(t)))
            captioned->setCaption(params_.targets[std::size_t(t)].caption);
        target(t).setDragMode(0);
    }
}

void LessonWindow::PlaceCounterBoxes()
{
    for (int t = 0; t < 3; ++t) {
        rt::TextBox& box = CounterBox(t);
        box.setHeight(20);
        box.setWidth(60);
        // Lefts are 370, 460 and 550. The top is not set, so a parked box stays out of sight until
        // ShowCounterBoxes moves it.
        box.setLeft(370.0f + 90.0f * float(t));
    }
}

void LessonWindow::ParkWorkPanel()
{
    PanelLabelsParked();
    for (rt::TextBox* b : panelBoxes())
        b->setTop(kParked);
}

// A step that shows a panel has to run after this one, since ParkWorkPanel moves the boxes and
// labels away. It does not call ZeroCounters, so it sets no counter to 0 itself.
void LessonWindow::ResetDemo()
{
    for (int t = 0; t < 3; ++t)
        PutHome(t);
    ParkWorkPanel();
    Frame2.Move(200, 50, params_.usageFrameWidth, params_.usageFrameHeight);
    SetUsageCaptions(UsageCaptions(QString()));
    for (int t = 0; t < 3; ++t)
        target(t).setEnabled(true);
    RestoreTargetColours();
}

void LessonWindow::ShowCounterPanel()
{
    ShowCounterBoxes();
    RestoreTargetColours();
}

void LessonWindow::ShowCounterBoxes()
{
    rt::TextBox* boxes[] = {&Text1, &Text2, &Text7};
    rt::Label* labels[] = {&Label1, &Label2, &Label3};
    const char16_t* captions[] = {u"Count10=", u"Count20(0)=", u"Count20(1)="};
    PlaceCounterBoxes();
    for (rt::TextBox* b : boxes)
        b->setTop(params_.counterPanelTop);
    // Sets the shown text only; the counter fields keep their values.
    for (rt::TextBox* b : boxes)
        b->setText(QStringLiteral("0"));
    for (int t = 0; t < 3; ++t) {
        labels[t]->setHeight(20);
        labels[t]->setWidth(60);
        labels[t]->setLeft(370.0f + 90.0f * float(t));
        // Reads the box's top, so the boxes must already be in place. A box at 125 puts its label
        // at 110.
        labels[t]->setTop(boxes[t]->Top() - 15);
    }
    for (int t = 0; t < 3; ++t)
        labels[t]->setCaption(QString::fromUtf16(captions[t]));
}

void LessonWindow::ShowMovePanel()
{
    const char16_t* captions[] = {u"left", u"top", u"width", u"height", u"X 増加分", u"Y 増加分"};
    const int values[] = {10, 10, 100, 100, 10, 10};
    const auto labels = panelLabels();
    const auto boxes = panelBoxes();
    for (std::size_t i = 0; i < 6; ++i) {
        // Six columns, 45 apart and 40 wide, leave gaps of 5: the first starts at 370, the last at
        // 595.
        const float left = 370.0f + 45.0f * float(i);
        labels[i]->Move(left, 110, 40, 20);
        labels[i]->setCaption(QString::fromUtf16(captions[i]));
        boxes[i]->Move(left, 122, 40, 20);
        boxes[i]->setText(rt::Text(values[i]));
    }
}

void LessonWindow::ReadMovePanel()
{
    // The "left" value goes into Counter, the same field that ZeroCounters clears, so the two uses
    // overwrite each other. The boxes are read in the order in which ShowMovePanel lists its
    // captions.
    Counter = rt::CInt(Text1.Text());
    MoveTop = rt::CInt(Text2.Text());
    MoveWidth = rt::CInt(Text3.Text());
    MoveHeight = rt::CInt(Text4.Text());
    StepX = rt::CInt(Text5.Text());
    StepY = rt::CInt(Text6.Text());
}

} // namespace fw
