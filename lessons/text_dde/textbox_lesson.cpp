/*
 * Runs the TextBox lesson, which changes many of the shared methods and handles the start of Excel
 * itself. The constructor builds the method list; some builders also install window or picture
 * handlers, which stay in place and check an option before acting. Link methods wait for
 * Command103_Click, which sets excelStarted_ and starts the worksheet. After that, selecting one
 * opens the links it needs, and clicks exchange text with a cell that CellRef remembers.
 */
#include "lessons/text_dde/textbox_lesson.h"

#include "framework/common_methods.h"
#include "framework/spreadsheet.h"
#include "lessons/text_dde/textbox_texts.h"
#include "runtime/events/msgbox.h"
#include "runtime/services/help.h"

namespace lessons {
namespace {

void useHelpFile(const QString& name) { rt::setHelpFile(u"C:\\WINDOWS\\HELP\\"_s + name); }

} // namespace

TextBoxLesson::TextBoxLesson() : TextLinkLesson(u"TextBox"_s, 30)
{
    // No colours are passed, because the boxes get their own backgrounds just below.
    setTargets(Text10, Text20[0], Text20[1], {.homes = fw::sideBySide(70), .colours = std::nullopt});
    Text10.setBackColor(0x00FF00);
    Text20[0].setBackColor(0x0000FF);
    Text20[1].setBackColor(0xFFFF00);
    Text200.setOLEDropMode(rt::vbOLEDropAutomatic);
    MouseDown = nullptr;

    // LinkSend and Refresh are tied to option members because their Picture50.Click and Paint
    // handlers stay installed while other methods are selected, and ask the option whether to act.
    setMethods({
        drag(),
        linkExecute(),
        linkPoke(),
        linkRequest(),
        linkSend().boundTo(linkSendOption_),
        fw::moveMethod(*this, {.explanation = fw::moveTextNamingControls()}),
        oleDrag(),
        refresh().boundTo(refreshOption_),
        fw::setFocusMethod(*this, {.explanation = textBoxSetFocusText()}),
        showWhatsThis(),
        fw::zOrderMethod(*this, {.explanation = textBoxZOrderText()}),
    });
}

void TextBoxLesson::InitDemoTargets()
{
    // The element type is spelled out because the controls are of different classes, from which no
    // common type could be deduced.
    for (rt::Control* control : std::initializer_list<rt::Control*>{&Text10, &Text20[0], &Frame1, &Frame2, &Label50,
                                                                    &Label51, &Text200, &Command101, &Command103})
        control->setWhatsThisHelpID(100);
    Text20[1].setWhatsThisHelpID(200);
    useHelpFile(u"wab.hlp"_s);
}

// Targets that Drag has disabled stay so.
void TextBoxLesson::ResetDemo()
{
    LessonWindow::ResetDemo();
    putTargetsHome();
    // Puts each box's own name back over whatever Refresh or a link has written.
    for (int t = 0; t < 3; ++t)
        box(t).setText(box(t).fullName());
}

// --- The common methods --------------------------------------------------------------------

fw::Method TextBoxLesson::drag()
{
    // The shared method brings usages 1 and 2, so the two added here become 3 and 4.
    fw::Method method = fw::dragMethod(*this, {.explanation = textBoxDragText()});
    method.usages << u"自身Enabled=偽"_s << u"全てEnabled=偽"_s;
    // Ends the disabling that an earlier usage 3 or 4 may have left.
    method.select = [this] { enableTargets(); };
    method.run = [this](int t, int usage) {
        // Usage 3 disables the box before its own drag begins; the drop handler enables the
        // targets again.
        if (usage == 3) {
            if (t != 0)
                enableTargets();
            box(t).setEnabled(false);
        }
        box(t).Drag();
    };
    method.dragDrop = [this](int usage, rt::Control& source, QPointF at) {
        if (usage >= 2)
            fw::centreOn(source, at);
        if (usage == 3)
            enableTargets();
    };
    // Usage 4 disables the targets as soon as it is chosen, not at a click.
    return method.thenOnUsage([this](int usage) {
        if (usage == 4)
            enableTargets(false);
    });
}

fw::Method TextBoxLesson::oleDrag()
{
    fw::Method method = fw::oleDragMethod(*this, {.explanation = textBoxOLEDragText()});
    method.usages = {u"OLEDragのみ"_s, u"OLEDragDrop"_s};
    method.selectUsage = [this](int usage) { fw::setDropModesForUsage(*this, usage, true); };
    // Takes a copy of selectUsage, so that line has to stay above this one. The copy still works
    // after the local method has been returned.
    method.select = [this, setModes = method.selectUsage] {
        setModes(1);
        Text200.setOLEDragMode(rt::vbOLEDragAutomatic);
    };
    method.oleStartDrag = nullptr;
    return method;
}

fw::Method TextBoxLesson::refresh()
{
    // Installed once, while the method list is built, and idle unless Refresh is selected. The
    // count goes 5 to 6 and 32767 to 1, as 32767 % 32767 is 0.
    Paint = [this] {
        if (!refreshOption_->Value())
            return;
        // The count starts over rather than overflow: closing the error box would raise Paint again.
        PointX = rt::Integer::from(PointX.value() % 32767 + 1);
        Text10.setText(rt::Text(PointX));
    };
    const auto emptyTargets = [this] {
        for (int t = 0; t < 3; ++t)
            box(t).setText({});
    };
    fw::Method method = fw::refreshMethod(*this, {.restore = emptyTargets, .explanation = textBoxRefreshText()});
    // Replaces the shared run, while the counting panel and the emptying of the targets still come
    // from refreshMethod.
    method.run = [this](int t, int usage) { writeWhileCounting(t, usage); };
    return method;
}

void TextBoxLesson::writeWhileCounting(int t, int usage)
{
    rt::TextBox& text = box(t);
    // Usage 1 repaints after each piece, so the text grows visibly between the counts; the other
    // usages leave the repainting to the system.
    const auto append = [&](const QString& piece) {
        text.setText(text.Text() + piece);
        if (usage == 1)
            text.Refresh();
    };
    // The old text is cleared and repainted in every usage, so the new one starts from an empty
    // box.
    text.setText({});
    text.Refresh();
    // From 0 and 0 the first line reads "X=1 Y=2", and the sum added after the first count is 3 if
    // Paint has not moved PointX meanwhile.
    PointX += 1;
    PointY += 2;
    append(u"X=%1 Y=%2\r\nX+Y="_s.arg(rt::Text(PointX), rt::Text(PointY)));
    // In usages above 2, Text10 stops after its first piece and does no counting.
    if (t == 0 && usage > 2)
        return;
    fw::count(*this, panel.counterBox(t), 1, 1000);
    append(rt::Text(PointY + PointX) + u"\r\n"_s);
    fw::count(*this, panel.counterBox(t), 1000, 2000);
    append(u"です。"_s);
}

fw::Method TextBoxLesson::showWhatsThis()
{
    const fw::PanelRow topic{1, {470, 110, 80, 20}, u"10"_s, u"WhatsThisHelpID ="_s, {-100, 3, 120}};
    // The wrapper below keeps a copy of the shared run, taken before method.run is overwritten; a
    // reference would make it call itself without end.
    fw::Method method = fw::showWhatsThisMethod(*this, {.topic = topic, .explanation = textBoxShowWhatsThisText()});
    // The last target looks its topic up in whichever file was named before.
    method.run = [show = method.run](int t, int usage) {
        if (t < 2)
            useHelpFile(t == 0 ? u"Winhlp32.hlp"_s : u"wab.hlp"_s);
        show(t, usage);
    };
    // Names a file on selection, so the last target has one even when it is clicked first.
    return method.thenOnSelect([] { useHelpFile(u"wab.hlp"_s); });
}

// --- The link methods ----------------------------------------------------------------------

void TextBoxLesson::Command103_Click()
{
    warnThatExcelIsNeeded();
    ResetDemo();
    excelStarted_ = true;
    ShowLinkPanel();
    ShowAboutText();
    // A link on Text10 means the worksheet is already in use, so it is not started a second time.
    if (Text10.LinkMode() != rt::vbLinkNone)
        return;
    // The worksheet has to be running before Picture50 can link to it.
    fw::StartSpreadsheet();
    fw::openLink(Picture50, rt::vbLinkAutomatic);
}

void TextBoxLesson::ShowLinkPanel()
{
    panel.ShowLinkPanel();
    panel.Text1.setText(u"1"_s);
    panel.Text2.setText(u"1"_s);
    panel.Text7.setText(fw::kFirstCell);
    // The targets stay where the last method left them, and ZOrder's pile lies just here.
    for (rt::TextBox* field : {&panel.Text1, &panel.Text2, &panel.Text7})
        field->ZOrder(0);
}

void TextBoxLesson::selectLinkMethod()
{
    // Returning here skips the select step at the end, so no links are opened before the worksheet
    // has been started.
    if (!excelStarted_) {
        showNotice(SelectedMethod()->name + u" の項目\r\r[Excelの起動]キーを押してください。"_s,
                   rt::MsgIcon::Information);
        return;
    }
    Option31.setValue(true);
    ShowLinkPanel();
    ShowMethodExplanation();
    runStep(&fw::Method::select);
}

fw::Method TextBoxLesson::linkExecute()
{
    const auto run = [this](int t, int usage) {
        if (!fw::showsLinkExecute(t, usage))
            return;
        // CellRef changes after LinkExecute has returned; if the command raises an error, the old
        // cell is kept.
        const QString cell = readCellFor(t);
        box(t).LinkExecute(fw::selectCommand(cell));
        CellRef = cell;
    };
    // Reopens each link by hand mode with the item it already had, as LinkExecute needs an open
    // link.
    return fw::linkMethod(*this, u"LinkExecute"_s, textBoxLinkExecuteText(), run).thenOnSelect([this] {
        for (int t = 0; t < 3; ++t)
            fw::openLink(box(t), rt::vbLinkManual, box(t).LinkItem());
    });
}

fw::Method TextBoxLesson::linkPoke()
{
    const auto run = [this](int t, int) {
        // Sends the text to the cell; Text10 alone then reads the cell back, which shows what the
        // worksheet holds.
        exchangeWithCell(t, &rt::Link::LinkPoke);
        if (t == 0)
            exchangeWithCell(t, &rt::Link::LinkRequest);
    };
    // The link is opened first, since the command that moves the cursor to CellRef travels over
    // it.
    return fw::linkMethod(*this, u"LinkPoke"_s, textBoxLinkPokeText(), run).thenOnSelect([this] {
        for (int t = 0; t < 3; ++t) {
            fw::openLink(box(t), rt::vbLinkManual);
            box(t).LinkExecute(fw::selectCommand(CellRef));
        }
    });
}

fw::Method TextBoxLesson::linkRequest()
{
    const auto run = [this](int t, int) { exchangeWithCell(t, &rt::Link::LinkRequest); };
    return fw::linkMethod(*this, u"LinkRequest"_s, textBoxLinkRequestText(), run).thenOnSelect([this] {
        for (int t = 0; t < 3; ++t)
            fw::openLink(box(t), rt::vbLinkManual);
    });
}

fw::Method TextBoxLesson::linkSend()
{
    // Clicking Picture50 does the sending, so the method itself gets no run and clicks on the
    // targets do nothing.
    Picture50.Click = [this] {
        if (linkSendOption_->Value())
            Picture50.LinkSend();
    };
    // Command103_Click opens this link as automatic; selecting LinkSend opens it again as manual.
    return fw::linkMethod(*this, u"LinkSend"_s, textBoxLinkSendText(), nullptr).thenOnSelect([this] {
        fw::openLink(Picture50, rt::vbLinkManual);
    });
}

void TextBoxLesson::exchangeWithCell(int t, void (rt::Link::*method)())
{
    // The item is set before the transfer because it tells the link which cell to use.
    const QString cell = readCellFor(t);
    box(t).setLinkItem(cell);
    (box(t).*method)();
    // Only a cell that the worksheet took is remembered: selecting LinkPoke moves its cursor there.
    CellRef = cell;
    // After a request this shows what came from the cell, after a poke the text that was sent.
    panel.Text7.setText(box(t).Text());
}

} // namespace lessons
