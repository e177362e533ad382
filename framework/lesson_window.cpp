#include "lesson_window.h"

#include "application.h"
#include "screen.h"

namespace fw {

QStringList commonMethods()
{
    return {QStringLiteral("Drag"),     QStringLiteral("Move"),          QStringLiteral("OLEDrag"),
            QStringLiteral("Refresh"),  QStringLiteral("SetFocus"),      QStringLiteral("ShowWhatsThis"),
            QStringLiteral("ZOrder")};
}

Geometry standardHome(int target, float height) { return {250, 370.0f + 90.0f * float(target), 80, height}; }

namespace {
// Colours of the window's standard controls.
constexpr rt::Color kLightGreen = 0xC0FFC0;
constexpr rt::Color kBlue = 0xFF0000;
constexpr rt::Color kRed = 0x0000FF;
} // namespace

LessonWindow::LessonWindow(LessonParams params)
    : Label100(*this, QStringLiteral("Label100")),
      Frame1(*this, QStringLiteral("Frame1")),
      Frame2(*this, QStringLiteral("Frame2")),
      Option31(Frame2, QStringLiteral("Option31")),
      Option32(Frame2, QStringLiteral("Option32")),
      Option33(Frame2, QStringLiteral("Option33")),
      Option34(Frame2, QStringLiteral("Option34")),
      Check51(*this, QStringLiteral("Check51")),
      Check52(*this, QStringLiteral("Check52")),
      Check53(*this, QStringLiteral("Check53")),
      Label40(*this, QStringLiteral("Label40")),
      Label50(*this, QStringLiteral("Label50")),
      Label51(*this, QStringLiteral("Label51")),
      Label1(*this, QStringLiteral("Label1")),
      Label2(*this, QStringLiteral("Label2")),
      Label3(*this, QStringLiteral("Label3")),
      Label4(*this, QStringLiteral("Label4")),
      Label5(*this, QStringLiteral("Label5")),
      Label6(*this, QStringLiteral("Label6")),
      Text1(*this, QStringLiteral("Text1"), -1, true),
      Text2(*this, QStringLiteral("Text2")),
      Text3(*this, QStringLiteral("Text3")),
      Text4(*this, QStringLiteral("Text4")),
      Text5(*this, QStringLiteral("Text5")),
      Text6(*this, QStringLiteral("Text6")),
      Text7(*this, QStringLiteral("Text7"), -1, true),
      Text200(*this, QStringLiteral("Text200"), -1, true, rt::vbBoth),
      Command100(*this, QStringLiteral("Command100"), -1, rt::vbButtonGraphical),
      Command101(*this, QStringLiteral("Command101"), -1, rt::vbButtonGraphical),
      Command103(*this, QStringLiteral("Command103"), -1, rt::vbButtonGraphical),
      Text100(*this, QStringLiteral("Text100")),
      Text110(*this, QStringLiteral("Text110")),
      params_(std::move(params)),
      texts_(TextNames{params_.controlName,
                       {params_.targets[0].name, params_.targets[1].name, params_.targets[2].name}})
{
    // Design values: what the window has when it is made and no code changes.
    setBackColor(kLightGreen);
    setMaxButton(false);
    setForeColor(0x80000006);
    setFillColor(0x80000001);
    Label100.setBackColor(kLightGreen);
    Label100.setForeColor(kBlue);
    Frame1.setBackColor(0xFF8080);
    for (int k = 1; k <= params_.methods.size(); ++k) {
        auto option = std::make_unique<rt::OptionButton>(Frame1, QStringLiteral("Option%1").arg(k));
        option->setForeColor(0x80000008);   // the back colour stays the standard one
        methodOptions_.push_back(std::move(option));
    }
    if (!methodOptions_.empty())
        methodOptions_.front()->setValue(true);
    Frame2.setBackColor(0x80FF80);
    Option31.setValue(true);
    for (rt::CheckBox* c : {&Check51, &Check52, &Check53}) {
        c->setBackColor(kLightGreen);
        c->setForeColor(kRed);
    }
    Label40.setBackColor(0x80FF80);
    Label50.setBackColor(0xC0C0FF);
    Label51.setBackColor(0xFFFFC0);
    for (rt::Label* l : panelLabels()) {
        l->setBackColor(kLightGreen);
        l->setForeColor(kBlue);
    }
    Command101.setBackColor(0xC0FFFF);
    Command103.setBackColor(0x80FFFF);

    // Events, wired once.
    Load = [this] { Form1_Load(); };
    Click = [this] { Form1_Click(); };
    MouseDown = [this](int b, int s, float x, float y) { Form1_MouseDown(b, s, x, y); };
    DragDrop = [this](rt::Control& source, float x, float y) { Form1_DragDrop(source, x, y); };
    Frame1.Click = [this] { Frame1_Click(); };
    for (int k = 1; k <= methodCount(); ++k)
        Option(k).Click = [this, k] { MethodOption_Click(k); };
    Option31.Click = [this] { Option31_Click(); };
    Option32.Click = [this] { Option32_Click(); };
    Option33.Click = [this] { Option33_Click(); };
    Option34.Click = [this] { Option34_Click(); };
    Command100.Click = [this] { Command100_Click(); };
    Command101.Click = [this] { Command101_Click(); };
    Command103.Click = [this] { Command103_Click(); };
    Label40.Click = [this] { Label40_Click(); };
    Label50.Click = [this] { Label50_Click(); };
    Label51.Click = [this] { Label51_Click(); };
}

LessonWindow::~LessonWindow() = default;

void LessonWindow::setTargets(rt::Control& target10, rt::Control& target20_0, rt::Control& target20_1)
{
    targets_ = {&target10, &target20_0, &target20_1};
    target10.Click = [this] { Target10_Click(); };
    target10.OLEStartDrag = [this](rt::DataObject& d, std::int32_t& e) { Target10_OLEStartDrag(d, e); };
    for (int i = 0; i < 2; ++i) {
        rt::Control& element = *targets_[std::size_t(i) + 1];
        element.Click = [this, i] { Target20_Click(i); };
        element.OLEStartDrag = [this, i](rt::DataObject& d, std::int32_t& e) { Target20_OLEStartDrag(i, d, e); };
    }
}

void LessonWindow::Start() { Show(); }

rt::OptionButton& LessonWindow::Option(int k) { return *methodOptions_.at(std::size_t(k) - 1); }

int LessonWindow::methodOption(const QString& method) const
{
    return int(params_.methods.indexOf(method)) + 1;
}

rt::OptionButton* LessonWindow::usageOption(int u)
{
    switch (u) {
    case 1: return &Option31;
    case 2: return &Option32;
    case 3: return &Option33;
    case 4: return &Option34;
    default: return nullptr;
    }
}

QString LessonWindow::SelectedMethod() const
{
    for (std::size_t k = 0; k < methodOptions_.size(); ++k)
        if (methodOptions_[k]->Value())
            return params_.methods.at(qsizetype(k));
    return {};
}

int LessonWindow::SelectedUsage() const
{
    const rt::OptionButton* usages[] = {&Option31, &Option32, &Option33, &Option34};
    for (int u = 0; u < 4; ++u)
        if (usages[u]->Value())
            return u + 1;
    return 0;
}

std::array<rt::Label*, 6> LessonWindow::panelLabels() { return {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}; }

std::array<rt::TextBox*, 7> LessonWindow::panelBoxes()
{
    return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
}

// --- Load --------------------------------------------------------------------------------

void LessonWindow::Form1_Load()
{
    LayOut();
    StartUp();
}

void LessonWindow::LayOut()
{
    // 1. Window size, from the screen, kept unrounded.
    setHeight(rt::Screen.Height() * 18 / 20);
    setWidth(rt::Screen.Width() * 19 / 20);
    // 2. User scale.
    Scale(0, 0, 655, 510);
    // 3. Caption.
    setCaption(params_.windowCaption());
    // 4. Heading.
    Label100.Move(params_.headingLeft, 10, 350, 20);
    Label100.setCaption(params_.headingCaption());
    Label100.setFontUnderline(true);
    Label100.setFontSize(16);
    Label100.setFontBold(true);
    Label100.setForeColor(kBlue);
    // 5. Method list; its options in twips inside the frame.
    Frame1.Move(50, 50, 130, params_.methodFrameHeight);
    for (int k = 1; k <= methodCount(); ++k) {
        Option(k).Move(200, 400.0f + 300.0f * float(k - 1), 1500, 255);
        Option(k).setCaption(params_.methods.at(k - 1));
    }
    Frame1.setCaption(QStringLiteral("メソッドの項目"));
    // 6. Usage list.
    Frame2.Move(200, 50, params_.usageFrameWidth, params_.usageFrameHeightAtLoad);
    for (int u = 1; u <= 4; ++u) {
        rt::OptionButton* o = usageOption(u);
        if (u > params_.usageOptions) {
            o->setVisible(false);   // not part of this lesson's window
            continue;
        }
        o->Move(200, 400.0f + 300.0f * float(u - 1), 1600, 255);
        o->setCaption(QString());
    }
    Frame2.setCaption(QStringLiteral("使用例"));
    // 7. Switches, all ticked.
    rt::CheckBox* switches[] = {&Check51, &Check52, &Check53};
    rt::Label* labels[] = {&Label40, &Label50, &Label51};
    for (int t = 0; t < 3; ++t) {
        switches[t]->Move(370.0f + 90.0f * float(t), 50, 100, 15);
        switches[t]->setCaption(params_.targets[std::size_t(t)].name);
        switches[t]->setValue(rt::vbChecked);
    }
    // 8. Target labels.
    for (int t = 0; t < 3; ++t) {
        labels[t]->Move(370.0f + 90.0f * float(t), 65, params_.targetLabelWidth, 25);
        labels[t]->setCaption(params_.targets[std::size_t(t)].name);
    }
    // 9. Buttons.
    Command100.Move(2, 485, 50, 20);
    Command100.setCaption(QStringLiteral("終了"));
    Command100.setAppearance(rt::vbFlat);
    Command100.setBackColor(0xFFFFFF);
    Command101.Move(510, 440, 120, 30);
    Command101.setCaption(QStringLiteral("リセット"));
    Command103.Move(370, 440, 120, 30);
    Command103.setCaption(QStringLiteral("説明"));
    // 10. Footer, explanation panel and version.
    Text100.Move(60, 485, 280, 5);
    Text200.Move(20, 350, 320, 120);
    Text200.setText(QString());
    Text110.Move(610, 485, 40, 5);
    Text110.setText(QStringLiteral("  V2.0"));
    Text100.setText(footerText());
}

void LessonWindow::StartUp()
{
    InitDemoTargets();
    rt::dispatch([this] { LessonStepsAtLoad(); });
    ResetDemo();
    ShowAboutText();
    Option(1).setValue(true);
    Option31.setValue(true);
    MethodOption_Click(1);
}

// --- Selection ---------------------------------------------------------------------------

void LessonWindow::MethodOption_Click(int k)
{
    Option(k).setValue(true);
    Option31.setValue(true);
    ResetDemo();
    PrepareMethod(params_.methods.at(k - 1));
    ShowMethodExplanation();
}

QStringList LessonWindow::UsageCaptions(const QString& method) const
{
    if (method == u"Drag") return {QStringLiteral("Dragのみ"), QStringLiteral("DragDrop"), {}, {}};
    if (method == u"Move")
        return {QStringLiteral("X軸方向"), QStringLiteral("Y軸方向"), QStringLiteral("XおよびY軸方向"), QStringLiteral("リセット")};
    if (method == u"OLEDrag") return {QStringLiteral("OLEDragの実行"), {}, {}, {}};
    if (method == u"Refresh") return {QStringLiteral("Refresh使用"), QStringLiteral("Refresh未使用"), {}, {}};
    if (method == u"SetFocus") return {QStringLiteral("フォーカス"), {}, {}, {}};
    if (method == u"ShowWhatsThis") return {QStringLiteral("表示"), {}, {}, {}};
    if (method == u"ZOrder") return {QStringLiteral("ZOrder 0"), QStringLiteral("ZOrder 1"), {}, {}};
    return {QStringLiteral("基本"), {}, {}, {}};
}

void LessonWindow::SetUsageCaptions(const QStringList& captions)
{
    for (int u = 1; u <= 4; ++u)
        usageOption(u)->setCaption(captions.value(u - 1));
}

void LessonWindow::PrepareMethod(const QString& method)
{
    if (method == u"Move") {
        ShowMovePanel();
        ReadMovePanel();
        OffsetX = 0;
        OffsetY = 0;
        SetUsageCaptions(UsageCaptions(method));
    } else if (method == u"OLEDrag") {
        SetUsageCaptions(UsageCaptions(method));
        Text1.Move(370, 122, 260, 20);
        Text1.setText(QString());
    } else if (method == u"Refresh") {
        SetUsageCaptions(UsageCaptions(method));
        ShowCounterPanel();
    } else if (method == u"ShowWhatsThis") {
        SetUsageCaptions(UsageCaptions(method));
        Label1.setHeight(20);
        Label1.setWidth(120);
        Label1.setLeft(370);
        Label1.setCaption(QStringLiteral("WhatsThisHelpID ="));
        Text1.setHeight(20);
        Text1.setWidth(80);
        Text1.setLeft(470);
        Text1.setText(QStringLiteral("1"));
        Label1.setTop(110);
        Text1.setTop(107);
    } else if (method == u"ZOrder") {
        SetUsageCaptions(UsageCaptions(method));
        if (params_.zOrderStack) {
            const Geometry& g = *params_.zOrderStack;
            for (int t = 0; t < 3; ++t)
                target(t).Move(g.left + params_.zOrderStepLeft * float(t), g.top + params_.zOrderStepTop * float(t),
                               g.width, g.height);
        }
    } else {
        SetUsageCaptions(UsageCaptions(method));
    }
}

// Usages 1 and 2 prepare the same: the targets enabled under Drag, the counter panel afresh
// under Refresh.
void LessonWindow::PrepareFirstUsages(rt::OptionButton& option)
{
    option.setValue(true);
    const QString method = SelectedMethod();
    if (method == u"Drag" && params_.firstUsagesEnableTargets)
        for (int t = 0; t < 3; ++t)
            target(t).setEnabled(true);
    else if (method == u"Refresh")
        ShowCounterPanel();
}

void LessonWindow::Option31_Click() { PrepareFirstUsages(Option31); }
void LessonWindow::Option32_Click() { PrepareFirstUsages(Option32); }

void LessonWindow::Option33_Click()
{
    Option33.setValue(true);
    if (params_.usage3RestoresColours && SelectedMethod() == u"Refresh")
        RestoreTargetColours();
}

void LessonWindow::Option34_Click() { SelectUsageOnly(Option34); }

// --- Buttons, frame, labels, window, targets ---------------------------------------------

void LessonWindow::Command100_Click() { rt::End(); }

void LessonWindow::Command101_Click()
{
    Option(1).setValue(true);
    Option31.setValue(true);
    ResetDemo();
    MethodOption_Click(1);
}

void LessonWindow::Command103_Click() { ShowAboutText(); }
void LessonWindow::Frame1_Click() { ShowAboutText(); }

void LessonWindow::Label40_Click()
{
    if (Check51.Value() == rt::vbChecked)
        DemoTarget10();
}

void LessonWindow::Label50_Click()
{
    if (Check52.Value() == rt::vbChecked)
        DemoTarget20_0();
}

void LessonWindow::Label51_Click()
{
    if (Check53.Value() == rt::vbChecked)
        DemoTarget20_1();
}

void LessonWindow::Form1_Click()
{
    if (Check51.Value() == rt::vbChecked)
        DemoTarget10();
}

void LessonWindow::Target10_Click() { DemoTarget10(); }

void LessonWindow::Target20_Click(int Index)
{
    if (Index == 0)
        DemoTarget20_0();
    else if (Index == 1)
        DemoTarget20_1();
}

// --- Texts -------------------------------------------------------------------------------

void LessonWindow::ShowAboutText() { Text200.setText(texts_.aboutText()); }

void LessonWindow::ShowMethodExplanation()
{
    const QString method = SelectedMethod();
    if (method.isEmpty())
        return;
    Text200.setText(texts_.methodText(method));
}

} // namespace fw
