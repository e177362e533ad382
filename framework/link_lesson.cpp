/*
 * Connects a lesson's three targets and Picture50 to worksheet cells and builds the link methods
 * that act on them. Command103 starts the spreadsheet where needed and opens the links; choosing a
 * link method then shows the row and column panel, and a click on a target runs the method's
 * function. The panel's numbers become PointY, PointX and a cell name, which LinkExecute passes on
 * to the links. The methods hold references to the lesson and must not outlive it.
 */
#include "framework/link_lesson.h"

#include "framework/colours.h"
#include "framework/spreadsheet.h"
#include "runtime/events/msgbox.h"

namespace fw {
namespace {

// Uses the same conversion as readCell, so a text that passes here will not make readCell raise an
// error.
bool holdsInteger(const rt::TextBox& box)
{
    try {
        rt::CInt(box.Text());
        return true;
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

} // namespace

LinkLesson::LinkLesson(LessonLayout layout) : TargetLesson(std::move(layout))
{
    Command103.setCaption(u"Excelの起動"_s);
    Command103.Click = [this] { Command103_Click(); };
    Label7.setCaption(u"Picture"_s);
    Label7.setBackColor(kWindowColour);
    Label7.setForeColor(kCaptionColour);
}

void LinkLesson::placePicture50(const Box& box)
{
    place(Picture50, box);
    place(Label7, {box.left, box.top - 15, 120, 20});
}

void LinkLesson::warnThatExcelIsNeeded()
{
    showNotice(u"この[Excelの起動]はExcelがインストールされている必要があります。\r\r"
               u"Excelがインストールされていなければインストールしてください。"_s,
               rt::MsgIcon::Exclamation);
}

void LinkLesson::Command103_Click()
{
    warnThatExcelIsNeeded();
    ShowAboutText();
    // Row 1 and column 1 name R1C1, the cell that openLink gives to new links by default.
    panel.Text1.setText(u"1"_s);
    panel.Text2.setText(u"1"_s);
    ShowLinkPanel();
    // The first target alone decides whether the spreadsheet is started, and this precedes the
    // links because they need it to answer. Below, each link is tested separately, so one already
    // open keeps its mode and item.
    if (link(0).LinkMode() == rt::vbLinkNone)
        StartSpreadsheet();
    for (int t = 0; t < 3; ++t)
        if (link(t).LinkMode() == rt::vbLinkNone)
            openLink(link(t), rt::vbLinkManual);
    if (Picture50.LinkMode() == rt::vbLinkNone)
        openLink(Picture50, rt::vbLinkAutomatic);
    captionTargets();
}

void LinkLesson::ShowLinkPanel()
{
    panel.ShowLinkPanel();
    for (rt::TextBox* box : {&panel.Text1, &panel.Text2})
        if (!holdsInteger(*box))
            box->setText(u"1"_s);
    CellRef = readCell();
    panel.Text7.setText(CellRef);
}

QString LinkLesson::readCellFor(int t)
{
    // Raised before the panel is read, so PointY and PointX keep their values when the target has
    // no link.
    if (link(t).LinkMode() == rt::vbLinkNone)
        rt::raise(rt::ErrorNumber::NoLink);
    return readCell();
}

QString LinkLesson::readCell()
{
    // Text1 is the row and goes to PointY; Text2 is the column and goes to PointX. "3" and "5"
    // give R3C5.
    PointY = rt::CInt(panel.Text1.Text());
    PointX = rt::CInt(panel.Text2.Text());
    return u"R%1C%2"_s.arg(rt::Text(PointY), rt::Text(PointX));
}

void LinkLesson::selectLinkMethod()
{
    // Shown before the link test, so the explanation appears even when the warning ends the
    // selection. In that case the usage and the panel stay as they were.
    ShowMethodExplanation();
    if (link(0).LinkMode() == rt::vbLinkNone) {
        showNotice(u"[Excel]を起動する必要があります。\r\r[Excelの起動]スイッチをONして下さい。"_s,
                   rt::MsgIcon::Exclamation);
        return;
    }
    Option31.setValue(true);
    ShowLinkPanel();
}

// --- The methods -------------------------------------------------------------------------

Method linkMethod(LinkLesson& lesson, const QString& name, const Lines& explanation, std::function<void(int, int)> run)
{
    return {.name = name,
            .explanation = explanation,
            .ownSelection = [&lesson] { lesson.selectLinkMethod(); },
            .run = std::move(run)};
}

Method linkExecuteMethod(LinkLesson& lesson, const Lines& explanation)
{
    return linkMethod(lesson, u"LinkExecute"_s, explanation, [&lesson](int t, int usage) {
        // On the first target, usages 2 to 4 do nothing here, not even read the panel.
        if (!showsLinkExecute(t, usage))
            return;
        // The command comes first, so that a cell which the worksheet refuses becomes nobody's item.
        const QString cell = lesson.readCellFor(t);
        lesson.link(t).LinkExecute(selectCommand(cell));
        lesson.CellRef = cell;
        lesson.panel.Text7.setText(cell);
        lesson.link(t).setLinkItem(cell);
        lesson.Picture50.setLinkItem(cell);
    });
}

Method linkPokeMethod(LinkLesson& lesson, const Lines& explanation)
{
    return linkMethod(lesson, u"LinkPoke"_s, explanation, [&lesson](int t, int) { lesson.link(t).LinkPoke(); });
}

Method linkRequestMethod(LinkLesson& lesson, const Lines& explanation)
{
    return linkMethod(lesson, u"LinkRequest"_s, explanation, [&lesson](int t, int) { lesson.link(t).LinkRequest(); });
}

Method linkSendMethod(LinkLesson& lesson, const Lines& explanation, rt::PictureBox& first)
{
    return linkMethod(lesson, u"LinkSend"_s, explanation, [&lesson, &first](int t, int) {
        if (t == 0)
            return first.LinkSend();
        // LinkExecute may have moved Picture50's item to another cell, so it is set back to R1C1
        // before sending.
        lesson.Picture50.setLinkItem(kFirstCell);
        lesson.Picture50.LinkSend();
    });
}

void openLink(rt::Link& control, int mode, const QString& cell)
{
    control.setLinkTopic(u"Excel|Sheet1"_s);
    control.setLinkItem(cell);
    // Setting the mode opens the conversation from the topic and item, so both must be in place
    // first.
    control.setLinkMode(mode);
}

// For R3C5 this gives [SELECT("R3C5")].
QString selectCommand(const QString& cell) { return u"[SELECT(\"%1\")]"_s.arg(cell); }

} // namespace fw
