// The lesson window's start-up and selection flow, on the reference lesson.
#include <QPlainTextEdit>

#include "runtime/graphics/screen.h"
#include "tests/framework/reference_lesson.h"

using namespace testing_support;

namespace {

// Checks what a started lesson window shows, both at start-up and after clicks on its controls:
// captions, explanation text, work panel, target geometry and stacking order. The lesson under
// test appends the selected method's name to `selections` whenever the explanation box changes, so
// the list's length tells how often an explanation was put there. Tests that count clear the list
// just before the step they measure. The captions below are Drag's, one per usage option, with
// empty strings for the two options that carry no text.
const QStringList kDragCaptions{u"Dragのみ"_s, u"DragDrop"_s, QString(), QString()};

// The recorder is connected once the base lesson is built, so text set during that construction
// goes uncounted. The single entry expected here comes from the start-up that follows.
TEST_F(ReferenceLesson, StartUpLeavesDragSelectedAndItsHandlerRunOnce)
{
    EXPECT_EQ(lesson.selections, QStringList{u"Drag"_s});
    EXPECT_EQ(lesson.SelectedMethod()->name, u"Drag"_s);
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    EXPECT_EQ(usageCaptions(), kDragCaptions);
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[Dragの説明と主要ポイント]\r\n"_s));
    EXPECT_EQ(lesson.Caption(), u"CommandButtonのメソッド のトワリス"_s);
    EXPECT_EQ(lesson.windowTitle(), lesson.Caption());
    EXPECT_EQ(lesson.Label100.Caption(), u"CommandButton のメソッド のトワリス"_s);
    // The multiplication has to come first: in integer arithmetic 18 / 20 on its own would be 0.
    EXPECT_EQ(lesson.Height(), rt::Screen.Height() * 18 / 20);
    EXPECT_EQ(lesson.Width(), rt::Screen.Width() * 19 / 20);
    EXPECT_EQ(lesson.ScaleWidth(), 655.0f);
    EXPECT_EQ(lesson.ScaleHeight(), 510.0f);
    for (rt::CheckBox* c : {&lesson.Check51, &lesson.Check52, &lesson.Check53})
        EXPECT_EQ(c->Value(), 1);
    // The list type is spelled out because the pointers have different types, from which a bare
    // braced list could not be deduced.
    for (rt::Control* c :
         std::initializer_list<rt::Control*>{&lesson.panel.Label1, &lesson.panel.Text1, &lesson.panel.Text7})
        EXPECT_FALSE(onScreen(*c)) << c->fullName().toStdString();
    const rt::Color colours[] = {0x80FF80, 0x8080FF, 0xFFFF80};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(target(t).BackColor(), colours[t]);
        EXPECT_EQ(target(t).Top(), 250.0f);
        // The targets stand 90 units apart in one row, so their left edges are 370, 460 and 550.
        EXPECT_EQ(target(t).Left(), 370.0f + 90.0f * float(t));
    }
    EXPECT_EQ(static_cast<rt::CommandButton&>(target(1)).Caption(), u"Command20    (0)"_s);
    // The window is centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() works in whole pixels, so a window and a screen that differ in odd or even
    // size can be one pixel apart and still count as centred.
    EXPECT_NEAR(lesson.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(lesson.frameGeometry().center().y(), screen.center().y(), 1);
}

// What each method's selection shows: usage captions and the work panel.
TEST_F(ReferenceLesson, EachMethodSelectionShowsItsCaptionsAndPanel)
{
    // `shown` is the complete set for a row: a panel control left out of it is expected to be off
    // screen. Drag comes first and last, so the final row also checks that the earlier panels have
    // gone away again.
    struct Case {
        const char* method;
        QStringList captions;
        std::vector<const rt::Control*> shown; // panel controls in sight
    };
    auto& l = lesson;
    const Case cases[] = {
        {"Drag", kDragCaptions, {}}, // selected already: a click selects it again
        {"Move",
         {u"X軸方向"_s, u"Y軸方向"_s, u"XおよびY軸方向"_s, u"リセット"_s},
         {&l.panel.Label1, &l.panel.Label2, &l.panel.Label3, &l.panel.Label4, &l.panel.Label5, &l.panel.Label6,
          &l.panel.Text1, &l.panel.Text2, &l.panel.Text3, &l.panel.Text4, &l.panel.Text5, &l.panel.Text6}},
        {"OLEDrag", {u"OLEDragの実行"_s, {}, {}, {}}, {&l.panel.Text1}},
        {"Refresh",
         {u"Refresh使用"_s, u"Refresh未使用"_s, {}, {}},
         {&l.panel.Label1, &l.panel.Label2, &l.panel.Label3, &l.panel.Text1, &l.panel.Text2, &l.panel.Text7}},
        {"SetFocus", {u"フォーカス"_s, {}, {}, {}}, {}},
        {"ShowWhatsThis", {u"表示"_s, {}, {}, {}}, {&l.panel.Label1, &l.panel.Text1}},
        {"ZOrder", {u"ZOrder 0"_s, u"ZOrder 1"_s, {}, {}}, {}},
        {"Drag", kDragCaptions, {}},
    };
    // Only controls in this list are checked. One that appears in a row's `shown` but not here
    // would go untested, so a new panel control belongs in both places.
    const std::vector<const rt::Control*> panel{&l.panel.Label1, &l.panel.Label2, &l.panel.Label3, &l.panel.Label4,
                                                &l.panel.Label5, &l.panel.Label6, &l.panel.Text1,  &l.panel.Text2,
                                                &l.panel.Text3,  &l.panel.Text4,  &l.panel.Text5,  &l.panel.Text6,
                                                &l.panel.Text7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        selectUsage(2); // a method selection always comes back to usage 1
        selectMethod(QString::fromUtf8(c.method));
        EXPECT_EQ(lesson.SelectedMethod()->name, QString::fromUtf8(c.method));
        EXPECT_EQ(lesson.SelectedUsage(), 1);
        EXPECT_EQ(usageCaptions(), c.captions);
        for (const rt::Control* p : panel) {
            // Membership gives the expected answer for both directions, so a control that is
            // wrongly visible fails just as a missing one does.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), p) != c.shown.end();
            EXPECT_EQ(onScreen(*p), expected) << p->fullName().toStdString();
        }
        EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[%1の説明と主要ポイント]"_s.arg(QString::fromUtf8(c.method))));
    }
}

TEST_F(ReferenceLesson, PanelsHoldTheirValues)
{
    // A stray value goes in before Move is selected. The fifth number expected below is 10, not
    // 99, which shows that the selection refills the box.
    lesson.panel.Text5.setText(u"99"_s);
    selectMethod(u"Move"_s);
    QStringList texts;
    for (rt::TextBox* b : {&lesson.panel.Text1, &lesson.panel.Text2, &lesson.panel.Text3, &lesson.panel.Text4,
                           &lesson.panel.Text5, &lesson.panel.Text6})
        texts << b->Text();
    EXPECT_EQ(texts.join(u' '), u"10 10 100 100 10 10"_s);
    EXPECT_EQ(lesson.panel.Label5.Caption(), u"X 増加分"_s);
    EXPECT_EQ(lesson.panel.Text6.Left(), 595.0f);
    EXPECT_EQ(lesson.Counter.value(), 10);
    EXPECT_EQ(lesson.MoveWidth.value(), 100);
    EXPECT_EQ(lesson.OffsetX.value(), 0);

    selectMethod(u"ShowWhatsThis"_s);
    EXPECT_EQ(lesson.panel.Label1.Caption(), u"WhatsThisHelpID ="_s);
    EXPECT_EQ(lesson.panel.Label1.Top(), 110.0f);
    EXPECT_EQ(lesson.panel.Text1.Top(), 107.0f);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"1"_s);

    selectMethod(u"Refresh"_s);
    EXPECT_EQ(lesson.panel.Label3.Caption(), u"Count20(1)="_s);
    EXPECT_EQ(lesson.panel.Label1.Top(), 185.0f);
    EXPECT_EQ(lesson.panel.Text7.Text(), u"0"_s);
    // Parked boxes keep their text.
    selectMethod(u"Drag"_s);
    EXPECT_EQ(lesson.panel.Text7.Text(), u"0"_s);
    EXPECT_EQ(lesson.panel.Label3.Caption(), u"Count20(1)="_s);

    selectMethod(u"ZOrder"_s);
    // Each target is 200 by 100 and starts 20 units right of and below the one before it. Target 1
    // begins at 390, inside target 0's span of 370 to 570, so the three overlap and their stacking
    // order can be seen.
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(target(t).Left(), 370.0f + 20.0f * float(t));
        EXPECT_EQ(target(t).Top(), 200.0f + 20.0f * float(t));
        EXPECT_EQ(target(t).Width(), 200.0f);
        EXPECT_EQ(target(t).Height(), 100.0f);
    }
}

TEST_F(ReferenceLesson, UsageHandlersUnderDragAndRefresh)
{
    // The target is disabled by hand first, so finding it enabled afterwards can only be the work
    // of the usage handler.
    target(1).setEnabled(false);
    selectUsage(2);
    EXPECT_TRUE(target(1).Enabled());

    selectMethod(u"Refresh"_s);
    target(0).setBackColor(0x008000);
    lesson.panel.Text1.setText(u"55"_s);
    selectUsage(3); // colours back, counts left alone
    EXPECT_EQ(target(0).BackColor(), 0x80FF80u);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"55"_s);
    // Usage 3 has just restored the colour, so it is spoiled again. Text1 still holds 55 from
    // before, and usage 2 has to put both back.
    target(0).setBackColor(0x008000);
    selectUsage(2); // counter panel again
    EXPECT_EQ(target(0).BackColor(), 0x80FF80u);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"0"_s);
    EXPECT_EQ(lesson.SelectedUsage(), 2);
    target(0).setBackColor(0x008000);
    lesson.panel.Text1.setText(u"55"_s);
    selectUsage(2); // and once more, on the usage still selected
    EXPECT_EQ(target(0).BackColor(), 0x80FF80u);
    EXPECT_EQ(lesson.panel.Text1.Text(), u"0"_s);
    // Refresh has captions for usages 1 and 2 only, yet a usage without a caption can still be
    // selected and leaves the method as it is.
    selectUsage(4);
    EXPECT_EQ(lesson.SelectedUsage(), 4);
    EXPECT_EQ(lesson.SelectedMethod()->name, u"Refresh"_s);
}

TEST_F(ReferenceLesson, ResetComesBackToDrag)
{
    selectMethod(u"Move"_s);
    selectUsage(3);
    // Usage 3 steps along both axes. This one click takes OffsetX from 0 to 10, the value still
    // expected after the reset.
    click(target(0)); // moved away
    // Drops the entries from start-up and from Move, so what follows is the reset's doing alone.
    lesson.selections.clear();
    click(lesson.Command101);
    EXPECT_EQ(lesson.selections, QStringList{u"Drag"_s});
    EXPECT_EQ(lesson.SelectedMethod()->name, u"Drag"_s);
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    EXPECT_EQ(usageCaptions(), kDragCaptions);
    EXPECT_EQ(target(0).Left(), 370.0f);
    EXPECT_EQ(target(0).Height(), 50.0f);
    EXPECT_EQ(lesson.OffsetX.value(), 10); // the offsets stay until Move is selected again
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[Dragの説明と主要ポイント]"_s));

    lesson.selections.clear();
    click(lesson.Command101); // already at Drag and usage 1: the handler runs once
    EXPECT_EQ(lesson.selections, QStringList{u"Drag"_s});
}

TEST_F(ReferenceLesson, AboutTextLeavesTheSelectionAlone)
{
    selectMethod(u"Refresh"_s);
    selectUsage(2);
    for (rt::Control* c : std::initializer_list<rt::Control*>{&lesson.Command103, &lesson.Frame1}) {
        // Emptied on each pass, or the second control could pass on the text that the first one
        // left behind.
        lesson.Text200.setText(QString());
        click(*c);
        EXPECT_TRUE(lesson.Text200.Text().startsWith(u"[CommandButtonのメソッドのトワリス]について\r\n"_s));
        EXPECT_TRUE(lesson.Text200.Text().endsWith(u"\r\n   "_s));
        EXPECT_EQ(lesson.SelectedMethod()->name, u"Refresh"_s);
        EXPECT_EQ(lesson.SelectedUsage(), 2);
    }
    methodOption(lesson, u"Refresh"_s).setValue(true); // from code: it raises nothing
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"[CommandButtonのメソッドのトワリス]について"_s));
    selectMethod(u"Refresh"_s); // a click on the method still selected selects it again
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[Refreshの説明と主要ポイント]"_s));
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    // Brings the about text back once more, this time to leave it by way of a different method
    // rather than the one still selected.
    click(lesson.Frame1);
    selectMethod(u"Move"_s);
    EXPECT_TRUE(lesson.Text200.Text().startsWith(u"1.[Moveの説明と主要ポイント]"_s));
}

TEST_F(ReferenceLesson, SwitchesGateLabelsAndWindowButNotTargets)
{
    selectMethod(u"ZOrder"_s);
    selectUsage(2); // to the back: visible in the stacking order
    // Qt keeps sibling widgets in the parent's child list from back to front, so a smaller index
    // means further back. An index of -1 would mean that the target is not a direct child of the
    // window.
    auto stackIndex = [&](int t) { return int(lesson.children().indexOf(target(t).widget())); };
    // With this switch off, neither Label40 nor the window may send target 0 back, while a click
    // on the target itself still does.
    lesson.Check51.setValue(0);
    const int before = stackIndex(0);
    click(lesson.Label40);
    clickForm(lesson, 20, 300);
    EXPECT_EQ(stackIndex(0), before);
    click(target(0));
    EXPECT_LT(stackIndex(0), before);

    lesson.Check52.setValue(1);
    // Target 0 went to the back a moment ago, so target 1 has at least one widget left to pass
    // behind and its index can still fall.
    const int before20 = stackIndex(1);
    click(lesson.Label50);
    EXPECT_LT(stackIndex(1), before20);
}

TEST_F(ReferenceLesson, PanelTextsAreTheLessonsOwn)
{
    EXPECT_EQ(lesson.Text110.Text(), u"  V2.0"_s);
    EXPECT_TRUE(lesson.Text100.Text().endsWith(u"=  http://zelva.example/"_s));
    EXPECT_EQ(lesson.Text100.Height(), 5.0f);
    EXPECT_EQ(lesson.Command100.Caption(), u"終了"_s);
    EXPECT_EQ(lesson.Command100.Top(), 485.0f);
    EXPECT_EQ(lesson.Command100.widget()->objectName(), u"Command100"_s);
    // Target numbers run one ahead of the array's indexes: target 1 is Command20(0) and target 2
    // is Command20(1).
    EXPECT_EQ(target(2).widget()->objectName(), u"Command20(1)"_s);
}

} // namespace
