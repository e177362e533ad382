// The lesson window's start-up and selection flow, on the reference lesson.
#include <QPlainTextEdit>

#include "reference_lesson.h"
#include "screen.h"

using namespace testing_support;

namespace {

const QStringList kDragCaptions{QStringLiteral("Dragのみ"), QStringLiteral("DragDrop"), QString(), QString()};

TEST_F(ReferenceLesson, StartUpLeavesDragSelectedAndItsHandlerRunOnce)
{
    EXPECT_EQ(lesson.methodClicks, std::vector<int>{1});
    EXPECT_EQ(lesson.SelectedMethod(), QStringLiteral("Drag"));
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    EXPECT_EQ(usageCaptions(), kDragCaptions);
    EXPECT_TRUE(lesson.Text200.Text().startsWith(QStringLiteral("1.[Dragの説明と主要ポイント]\r\n")));
    EXPECT_EQ(lesson.Caption(), QStringLiteral("CommandButtonのメソッド のトワリス"));
    EXPECT_EQ(lesson.windowTitle(), lesson.Caption());
    EXPECT_EQ(lesson.Label100.Caption(), QStringLiteral("CommandButton のメソッド のトワリス"));
    EXPECT_EQ(lesson.Height(), rt::Screen.Height() * 18 / 20);
    EXPECT_EQ(lesson.Width(), rt::Screen.Width() * 19 / 20);
    EXPECT_EQ(lesson.ScaleWidth(), 655.0f);
    EXPECT_EQ(lesson.ScaleHeight(), 510.0f);
    for (rt::CheckBox* c : {&lesson.Check51, &lesson.Check52, &lesson.Check53})
        EXPECT_EQ(c->Value(), 1);
    for (rt::Control* c : std::initializer_list<rt::Control*>{&lesson.Label1, &lesson.Text1, &lesson.Text7})
        EXPECT_FALSE(onScreen(*c)) << c->fullName().toStdString();
    const rt::Color colours[] = {0x80FF80, 0x8080FF, 0xFFFF80};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(target(t).BackColor(), colours[t]);
        EXPECT_EQ(target(t).Top(), 250.0f);
        EXPECT_EQ(target(t).Left(), 370.0f + 90.0f * float(t));
    }
    EXPECT_EQ(static_cast<rt::CommandButton&>(target(1)).Caption(), QStringLiteral("Command20    (0)"));
    // The window is centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(lesson.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(lesson.frameGeometry().center().y(), screen.center().y(), 1);
}

// What each method's selection shows: usage captions and the work panel.
TEST_F(ReferenceLesson, EachMethodSelectionShowsItsCaptionsAndPanel)
{
    struct Case {
        const char* method;
        QStringList captions;
        std::vector<const rt::Control*> shown;  // panel controls in sight
    };
    auto& l = lesson;
    const Case cases[] = {
        {"Move", {QStringLiteral("X軸方向"), QStringLiteral("Y軸方向"), QStringLiteral("XおよびY軸方向"), QStringLiteral("リセット")},
         {&l.Label1, &l.Label2, &l.Label3, &l.Label4, &l.Label5, &l.Label6, &l.Text1, &l.Text2, &l.Text3, &l.Text4, &l.Text5, &l.Text6}},
        {"OLEDrag", {QStringLiteral("OLEDragの実行"), {}, {}, {}}, {&l.Text1}},
        {"Refresh", {QStringLiteral("Refresh使用"), QStringLiteral("Refresh未使用"), {}, {}},
         {&l.Label1, &l.Label2, &l.Label3, &l.Text1, &l.Text2, &l.Text7}},
        {"SetFocus", {QStringLiteral("フォーカス"), {}, {}, {}}, {}},
        {"ShowWhatsThis", {QStringLiteral("表示"), {}, {}, {}}, {&l.Label1, &l.Text1}},
        {"ZOrder", {QStringLiteral("ZOrder 0"), QStringLiteral("ZOrder 1"), {}, {}}, {}},
        {"Drag", kDragCaptions, {}},  // last: a click on the option already selected raises nothing
    };
    const std::vector<const rt::Control*> panel{&l.Label1, &l.Label2, &l.Label3, &l.Label4, &l.Label5, &l.Label6, &l.Text1,
                                                &l.Text2,  &l.Text3,  &l.Text4,  &l.Text5,  &l.Text6,  &l.Text7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        selectUsage(2);  // a method selection always comes back to usage 1
        selectMethod(QString::fromUtf8(c.method));
        EXPECT_EQ(lesson.SelectedMethod(), QString::fromUtf8(c.method));
        EXPECT_EQ(lesson.SelectedUsage(), 1);
        EXPECT_EQ(usageCaptions(), c.captions);
        for (const rt::Control* p : panel) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), p) != c.shown.end();
            EXPECT_EQ(onScreen(*p), expected) << p->fullName().toStdString();
        }
        EXPECT_TRUE(lesson.Text200.Text().startsWith(QStringLiteral("1.[%1の説明と主要ポイント]").arg(QString::fromUtf8(c.method))));
    }
}

TEST_F(ReferenceLesson, PanelsHoldTheirValues)
{
    lesson.Text5.setText(QStringLiteral("99"));
    selectMethod(QStringLiteral("Move"));
    QStringList texts;
    for (rt::TextBox* b : {&lesson.Text1, &lesson.Text2, &lesson.Text3, &lesson.Text4, &lesson.Text5, &lesson.Text6})
        texts << b->Text();
    EXPECT_EQ(texts.join(u' '), QStringLiteral("10 10 100 100 10 10"));
    EXPECT_EQ(lesson.Label5.Caption(), QStringLiteral("X 増加分"));
    EXPECT_EQ(lesson.Text6.Left(), 595.0f);
    EXPECT_EQ(lesson.Counter.value(), 10);
    EXPECT_EQ(lesson.MoveWidth.value(), 100);
    EXPECT_EQ(lesson.OffsetX.value(), 0);

    selectMethod(QStringLiteral("ShowWhatsThis"));
    EXPECT_EQ(lesson.Label1.Caption(), QStringLiteral("WhatsThisHelpID ="));
    EXPECT_EQ(lesson.Label1.Top(), 110.0f);
    EXPECT_EQ(lesson.Text1.Top(), 107.0f);
    EXPECT_EQ(lesson.Text1.Text(), QStringLiteral("1"));

    selectMethod(QStringLiteral("Refresh"));
    EXPECT_EQ(lesson.Label3.Caption(), QStringLiteral("Count20(1)="));
    EXPECT_EQ(lesson.Label1.Top(), 185.0f);
    EXPECT_EQ(lesson.Text7.Text(), QStringLiteral("0"));
    // Parked boxes keep their text.
    selectMethod(QStringLiteral("Drag"));
    EXPECT_EQ(lesson.Text7.Text(), QStringLiteral("0"));
    EXPECT_EQ(lesson.Label3.Caption(), QStringLiteral("Count20(1)="));

    selectMethod(QStringLiteral("ZOrder"));
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(target(t).Left(), 370.0f + 20.0f * float(t));
        EXPECT_EQ(target(t).Top(), 200.0f + 20.0f * float(t));
        EXPECT_EQ(target(t).Width(), 200.0f);
        EXPECT_EQ(target(t).Height(), 100.0f);
    }
}

TEST_F(ReferenceLesson, UsageHandlersUnderDragAndRefresh)
{
    target(1).setEnabled(false);
    selectUsage(2);
    EXPECT_TRUE(target(1).Enabled());

    selectMethod(QStringLiteral("Refresh"));
    target(0).setBackColor(0x008000);
    lesson.Text1.setText(QStringLiteral("55"));
    selectUsage(3);  // colours back, counts left alone
    EXPECT_EQ(target(0).BackColor(), 0x80FF80u);
    EXPECT_EQ(lesson.Text1.Text(), QStringLiteral("55"));
    target(0).setBackColor(0x008000);
    selectUsage(2);  // counter panel again
    EXPECT_EQ(target(0).BackColor(), 0x80FF80u);
    EXPECT_EQ(lesson.Text1.Text(), QStringLiteral("0"));
    EXPECT_EQ(lesson.SelectedUsage(), 2);
    selectUsage(4);
    EXPECT_EQ(lesson.SelectedUsage(), 4);
    EXPECT_EQ(lesson.SelectedMethod(), QStringLiteral("Refresh"));
}

TEST_F(ReferenceLesson, ResetComesBackToDrag)
{
    selectMethod(QStringLiteral("Move"));
    selectUsage(3);
    click(target(0));  // moved away
    lesson.methodClicks.clear();
    click(lesson.Command101);
    // Option1's Click nested when it is selected again, then once directly.
    EXPECT_EQ(lesson.methodClicks, (std::vector<int>{1, 1}));
    EXPECT_EQ(lesson.SelectedMethod(), QStringLiteral("Drag"));
    EXPECT_EQ(lesson.SelectedUsage(), 1);
    EXPECT_EQ(usageCaptions(), kDragCaptions);
    EXPECT_EQ(target(0).Left(), 370.0f);
    EXPECT_EQ(target(0).Height(), 50.0f);
    EXPECT_EQ(lesson.OffsetX.value(), 10);  // the offsets stay until Move is selected again
    EXPECT_TRUE(lesson.Text200.Text().startsWith(QStringLiteral("1.[Dragの説明と主要ポイント]")));

    lesson.methodClicks.clear();
    click(lesson.Command101);  // already at Drag and usage 1: the handler runs once
    EXPECT_EQ(lesson.methodClicks, std::vector<int>{1});
}

TEST_F(ReferenceLesson, AboutTextLeavesTheSelectionAlone)
{
    selectMethod(QStringLiteral("Refresh"));
    selectUsage(2);
    for (rt::Control* c : std::initializer_list<rt::Control*>{&lesson.Command103, &lesson.Frame1}) {
        lesson.Text200.setText(QString());
        if (c == &lesson.Frame1)
            QTest::mouseClick(c->widget(), Qt::LeftButton, {}, QPoint(c->widget()->width() - 4, c->widget()->height() - 4));
        else
            click(*c);
        EXPECT_TRUE(lesson.Text200.Text().startsWith(QStringLiteral("[CommandButtonのメソッドのトワリス]について\r\n")));
        EXPECT_TRUE(lesson.Text200.Text().endsWith(QStringLiteral("\r\n   ")));
        EXPECT_EQ(lesson.SelectedMethod(), QStringLiteral("Refresh"));
        EXPECT_EQ(lesson.SelectedUsage(), 2);
    }
    selectMethod(QStringLiteral("Move"));
    EXPECT_TRUE(lesson.Text200.Text().startsWith(QStringLiteral("1.[Moveの説明と主要ポイント]")));
}

TEST_F(ReferenceLesson, SwitchesGateLabelsAndWindowButNotTargets)
{
    selectMethod(QStringLiteral("ZOrder"));
    selectUsage(2);  // to the back: visible in the stacking order
    auto stackIndex = [&](int t) { return int(lesson.children().indexOf(target(t).widget())); };
    lesson.Check51.setValue(0);
    const int before = stackIndex(0);
    click(lesson.Label40);
    clickForm(lesson, 20, 300);
    EXPECT_EQ(stackIndex(0), before);
    click(target(0));
    EXPECT_LT(stackIndex(0), before);

    lesson.Check52.setValue(1);
    const int before20 = stackIndex(1);
    click(lesson.Label50);
    EXPECT_LT(stackIndex(1), before20);
}

TEST_F(ReferenceLesson, PanelTextsAreTheLessonsOwn)
{
    EXPECT_EQ(lesson.Text110.Text(), QStringLiteral("  V2.0"));
    EXPECT_TRUE(lesson.Text100.Text().endsWith(QStringLiteral("=  http://www.zelva-soft.example/")));
    EXPECT_EQ(lesson.Text100.Height(), 5.0f);
    EXPECT_EQ(lesson.Command100.Caption(), QStringLiteral("終了"));
    EXPECT_EQ(lesson.Command100.Top(), 485.0f);
    EXPECT_EQ(lesson.Command100.widget()->objectName(), QStringLiteral("Command100"));
    EXPECT_EQ(target(2).widget()->objectName(), QStringLiteral("Command20(1)"));
}

} // namespace
