#pragma once
// The lesson window that every lesson is built on: its standard controls, the layout that
// Load builds on a 655 x 510 scale, the method and usage selection, the work panels and the
// common demonstrations. A lesson fills in its parameters and targets and overrides the
// routines it varies.
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "buttons.h"
#include "form.h"
#include "frame.h"
#include "label.h"
#include "lesson_params.h"
#include "numbers.h"
#include "textbox.h"
#include "texts.h"

namespace fw {

class LessonWindow : public rt::Form {
    Q_OBJECT
public:
    explicit LessonWindow(LessonParams params);
    ~LessonWindow() override;

    // Runs Load and shows the window.
    void Start();

    const LessonParams& params() const { return params_; }
    rt::OptionButton& Option(int k);        // method option k, 1-based
    int methodCount() const { return int(methodOptions_.size()); }
    // The option number of a method in this lesson's list, 0 when it has none.
    int methodOption(const QString& method) const;
    rt::Control& target(int t) const { return *targets_.at(t); }   // 0: target 10, 1: 20(0), 2: 20(1)
    TextBook& texts() { return texts_; }

    // Selection as the option buttons hold it: the first selected decides.
    QString SelectedMethod() const;   // empty when none
    int SelectedUsage() const;        // 1..4, 0 when none

    // --- Handlers ------------------------------------------------------------------------
    virtual void Form1_Load();
    virtual void Form1_Click();
    virtual void Form1_MouseDown(int Button, int Shift, float X, float Y);
    virtual void Form1_DragDrop(rt::Control& Source, float X, float Y);
    virtual void Frame1_Click();
    virtual void MethodOption_Click(int k);
    virtual void Option31_Click();
    virtual void Option32_Click();
    virtual void Option33_Click();
    virtual void Option34_Click();
    virtual void Command100_Click();
    virtual void Command101_Click();
    virtual void Command103_Click();
    virtual void Label40_Click();
    virtual void Label50_Click();
    virtual void Label51_Click();
    virtual void Target10_Click();
    virtual void Target20_Click(int Index);
    virtual void Target10_OLEStartDrag(rt::DataObject& Data, std::int32_t& AllowedEffects);
    virtual void Target20_OLEStartDrag(int Index, rt::DataObject& Data, std::int32_t& AllowedEffects);

    // --- Routines ------------------------------------------------------------------------
    virtual void LayOut();     // Load steps 1 to 10
    virtual void StartUp();    // Load step 11
    virtual void InitDemoTargets();
    // The lesson's own steps of Load, between InitDemoTargets and ResetDemo (sample pictures,
    // a help file, target values). A run-time error in them abandons these steps only.
    virtual void LessonStepsAtLoad() {}
    virtual void ResetDemo();
    virtual void ShowAboutText();
    virtual void ShowMethodExplanation();
    virtual void ShowCounterPanel();
    virtual void ShowMovePanel();
    void DemoTarget10() { DemoTarget(0); }
    void DemoTarget20_0() { DemoTarget(1); }
    void DemoTarget20_1() { DemoTarget(2); }

    // --- Controls ------------------------------------------------------------------------
    rt::Label Label100;
    rt::Frame Frame1;
private:
    std::vector<std::unique_ptr<rt::OptionButton>> methodOptions_;
public:
    rt::Frame Frame2;
    rt::OptionButton Option31, Option32, Option33, Option34;
    rt::CheckBox Check51, Check52, Check53;
    rt::Label Label40, Label50, Label51;
    rt::Label Label1, Label2, Label3, Label4, Label5, Label6;
    rt::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7;
    rt::TextBox Text200;
    rt::CommandButton Command100, Command101, Command103;
    rt::TextBox Text100, Text110;

    // --- Lesson state --------------------------------------------------------------------
    rt::Integer Counter, DelayCounter, AuxCounter;
    rt::Integer MoveHeight, MoveTop, MoveWidth;
    rt::Integer OffsetX, OffsetY, StepX, StepY;
    QString EventMessage;

protected:
    // The lesson hands over its three targets once they exist.
    void setTargets(rt::Control& target10, rt::Control& target20_0, rt::Control& target20_1);

    // Step 4 of a method's selection: its usage captions, panel and other steps.
    virtual void PrepareMethod(const QString& method);
    // The usage captions that a method's selection writes.
    virtual QStringList UsageCaptions(const QString& method) const;
    void SetUsageCaptions(const QStringList& captions);

    // One demonstration on target t (0, 1, 2) with the selected method and usage.
    virtual void DemoTarget(int t);
    virtual void RunDemo(const QString& method, int t, int usage);
    virtual void DemoDrag(int t, int usage);
    virtual void DemoMove(int t, int usage);
    virtual void DemoOLEDrag(int t, int usage);
    virtual void DemoRefresh(int t, int usage);
    virtual void DemoSetFocus(int t, int usage);
    virtual void DemoShowWhatsThis(int t, int usage);
    virtual void DemoZOrder(int t, int usage);
    // The OLEStartDrag report of target t: the note in Text1 and the message box.
    void ReportOLEStartDrag(int t);

    // The colour that ResetDemo, ShowCounterPanel and Refresh give target t: its BackColor.
    virtual void SetTargetColour(int t, rt::Color colour);
    // Target t back at its home geometry.
    virtual void PutHome(int t);

    // Shared pieces of the routines above.
    void PrepareFirstUsages(rt::OptionButton& option);
    // The six Move boxes into Counter (left), MoveTop, MoveWidth, MoveHeight, StepX, StepY.
    void ReadMovePanel();
    void RestoreTargetColours();
    // The targets' captions from the parameters, and manual drag mode.
    void CaptionTargets();
    // Text1, Text2 and Text7 sized for counting, at the lefts of the three targets.
    void PlaceCounterBoxes();
    void PanelLabelsParked();
    // InitDemoTargets' first and last steps: Label1 to Label6 and Text1 to Text6 parked
    // (Text7 is left to ResetDemo), and the three counters zeroed.
    void ParkPanelAtStartUp();
    void ZeroCounters();
    // Label1 to Label6 and Text1 to Text7 parked below the client area.
    void ParkWorkPanel();
    // The three counter boxes of the Refresh demonstration at the lesson's counter panel top,
    // holding "0", with their captions 15 units above them.
    void ShowCounterBoxes();
    // The Refresh count on target t: Counter from 1 to `split`, then from `split` to 2000,
    // each value after an empty delay loop and shown at once in the target's counter box;
    // with `refreshBetween` the target's Refresh runs between the two runs.
    void CountAndRefresh(int t, bool refreshBetween, rt::Integer split);
    rt::TextBox& CounterBox(int t);
    // The usage handler that only selects its own option.
    void SelectUsageOnly(rt::OptionButton& option) { option.setValue(true); }

    std::array<rt::Label*, 6> panelLabels();
    std::array<rt::TextBox*, 7> panelBoxes();

private:
    rt::OptionButton* usageOption(int u);

    LessonParams params_;
    TextBook texts_;
    std::array<rt::Control*, 3> targets_{};
};

} // namespace fw
