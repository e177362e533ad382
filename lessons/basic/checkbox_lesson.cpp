#include "checkbox_lesson.h"

#include "text_variants.h"
#include "help.h"

namespace lessons {
namespace {

fw::LessonParams lessonParams()
{
    fw::LessonParams p;
    p.controlName = QStringLiteral("CheckBox");
    p.headingLeft = 210;
    p.methods = fw::commonMethods();
    p.usageFrameHeightAtLoad = 130;
    p.usageFrameHeight = 120;
    p.usage3RestoresColours = false;
    p.targets = {{
        {QStringLiteral("Check10"), QStringLiteral("Check10"), 0x80FF80, 0x008000, fw::standardHome(0, 70)},
        {QStringLiteral("Check20(0)"), QStringLiteral("Check20(0)"), 0x8080FF, 0x0000C0, fw::standardHome(1, 70)},
        {QStringLiteral("Check20(1)"), QStringLiteral("Check20(1)"), 0xFFFF80, 0x808000, fw::standardHome(2, 70)},
    }};
    return p;
}

void changeExplanations(fw::TextBook& book)
{
    fw::nameControlsInMoveStep3(book);
    fw::spaceControlNameInOLEDragHint(book);
    const QString refresh = QStringLiteral("Refresh");
    book.replaceLine(refresh, 2, QStringLiteral(" 　- コントロールを強制的に更新します。"));
    book.replaceLine(refresh, 4, QStringLiteral("   - 各コントロールか各ラベル{targets}をクリックするとRefreshメソッドが実行されます。"));
}

} // namespace

CheckBoxLesson::CheckBoxLesson()
    : fw::LessonWindow(lessonParams()),
      Check10(*this, QStringLiteral("Check10")),
      Check20{rt::CheckBox(*this, QStringLiteral("Check20"), 0),
              rt::CheckBox(*this, QStringLiteral("Check20"), 1, rt::vbButtonGraphical)}
{
    // Design values; start-up replaces the colours.
    Check10.setBackColor(0x00FF00);
    Check20[0].setBackColor(0x8080FF);
    Check20[1].setBackColor(0xFFFF00);
    // Check10 takes OLE drops by hand, but no drop event is handled: a drop does nothing.
    Check10.setOLEDropMode(rt::vbOLEDropManual);
    Option(methodOption(QStringLiteral("Move"))).setBackColor(0xC0C0C0);
    setTargets(Check10, Check20[0], Check20[1]);
    // A click on the window's background starts nothing here.
    Click = nullptr;
    MouseDown = nullptr;
    changeExplanations(texts());
}

QString CheckBoxLesson::helpFile() { return QStringLiteral("C:\\WINDOWS\\HELP\\Windows.hlp"); }

void CheckBoxLesson::LayOut()
{
    fw::LessonWindow::LayOut();
    rt::HelpService::instance().setHelpFile(helpFile());
}

// Everything the start-up set-up would do is part of this lesson's ResetDemo.
void CheckBoxLesson::InitDemoTargets() {}

void CheckBoxLesson::ResetDemo()
{
    // The counter boxes sized and emptied; the panels that show them fill them again.
    PlaceCounterBoxes();
    for (rt::TextBox* box : {&Text1, &Text2, &Text7})
        box->setText(QString());
    fw::LessonWindow::ResetDemo();
    CaptionTargets();
    ZeroCounters();
}

void CheckBoxLesson::PrepareMethod(const QString& method)
{
    fw::LessonWindow::PrepareMethod(method);
    if (method == u"ShowWhatsThis")
        Check10.ShowWhatsThis();
}

void CheckBoxLesson::DemoMove(int t, int usage)
{
    fw::LessonWindow::DemoMove(t, usage);
    // "リセット" on Check20(0) puts back the whole array.
    if (t == 1 && usage == 4)
        PutHome(2);
}

} // namespace lessons
