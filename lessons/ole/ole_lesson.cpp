/*
 * Builds the twenty method entries of the OLE lesson and runs them on three containers. Selecting
 * an entry fills the numbered panel boxes, mostly from OLE10's properties; the run step then reads
 * back the boxes it needs and calls the method on container t. Steps that depend on a running
 * server or a usable clipboard first go through require(), which shows a notice and lets them
 * stop. The two saving methods and ReadFromFile work on one object file, so reading needs an
 * earlier save.
 */
#include "lessons/ole/ole_lesson.h"

#include "framework/common_methods.h"
#include "lessons/ole/ole_texts.h"
#include "runtime/events/msgbox.h"
#include "runtime/language/files.h"

namespace lessons {
namespace {

// The explanations in ole_texts.cpp spell out this path themselves, so a change here has to be
// made there too.
const QString kSourceDocument = u"C:\\rumo_file12\\OLEF10.bmp"_s;
// Shared by SaveToFile, SaveToOle1File and ReadFromFile: what was saved last is what gets read.
const QString kObjectFile = u"C:\\rumo_file12\\OLEF10.ole"_s;

} // namespace

OLELesson::OLELesson()
    : TargetLesson({
          .controlName = u"OLE"_s,
          .headingLeft = 250,
          .methodFrame = {20, 50, 205, 290},
          .methodFrameCaption = u"その他"_s,
          .methodColumns = {{1, 100, 1250}, {14, 1500, 1500}},
          .usageFrame = {235, 50, 115, 115},
          .usageColumn = {1, 100, 1450},
      })
{
    setTargets(OLE10, OLE20[0], OLE20[1], {.homes = fw::sideBySide(70)});
    Click = nullptr; // here the window's background is no way to the first target
    // With Option34 on, centres the dropped control on the pointer: for a width of 100, a drop at
    // x = 150 puts the left edge at 100. The offset comes from OLE10's size whichever control is
    // dropped.
    Label51.DragDrop = [this](rt::Control& source, float x, float y) {
        if (Option34.Value())
            source.Move(x - OLE10.Width() / 2, y - OLE10.Height() / 2);
    };

    // The order matters beyond the display: the explanations refer to methods by their place in
    // this list, such as 2 for Copy, 11 for Paste, 13 for ReadFromFile and 15 for SaveToFile.
    // Inserting or moving an entry means renumbering those references.
    setMethods({
        closeMethod(),
        copyMethod(),
        createEmbedMethod(),
        createLinkMethod(),
        plainMethod(u"Delete"_s, ole_texts::deleteText(), &rt::OLE::Delete),
        doVerbMethod(),
        fw::dragMethod(*this, {.enablesTargets = false}),
        fetchVerbsMethod(),
        plainMethod(u"InsertObjDlg"_s, ole_texts::insertObjDlgText(), &rt::OLE::InsertObjDlg),
        moveMethod(),
        pasteMethod(),
        pasteSpecialDlgMethod(),
        readFromFileMethod(),
        fw::refreshMethod(*this, {.explanation = ole_texts::refreshText()}),
        saveToFileMethod(),
        saveToOle1FileMethod(),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this),
        plainMethod(u"Update"_s, ole_texts::updateText(), &rt::OLE::Update),
        fw::zOrderMethod(*this, {.explanation = ole_texts::zOrderText()}),
    });
}

// The objects stay, and so do their servers.
void OLELesson::ResetDemo()
{
    // The base reset does not know List1, which FetchVerbs brings into view, so it is put away
    // here.
    TargetLesson::ResetDemo();
    fw::park(List1);
    zeroCounters();
}

// --- Panels and notices ------------------------------------------------------------------

void OLELesson::showColumns(const QStringList& texts, float step)
{
    // Box numbers start at 1 while i starts at 0. With the default step of 40 the boxes stand at
    // 120, 160 and 200; with 50 the second stands at 170.
    for (int i = 0; i < texts.size(); ++i)
        panel.show({{i + 1, {380, 120 + step * float(i), 200, 20}, texts[i]}});
}

void OLELesson::showPasteColumns(const QStringList& more)
{
    // These are the values at the time of the call, taken from OLE10 even if another container is
    // clicked later. Extra texts follow from box 3 on.
    showColumns(QStringList{rt::Text(OLE10.OLETypeAllowed()), OLE10.PasteOK() ? u"True"_s : u"False"_s} + more);
}

// Proposes the number after OLE10's current one; SaveToFile reads it back from the first box,
// while the second is for information.
void OLELesson::showSaveColumns() { showColumns({rt::Text(OLE10.FileNumber() + 1), rt::Text(OLE10.OLEType())}); }

// Two carriage returns leave an empty line between the parts of the notice.
void OLELesson::showNoticeLines(const QStringList& lines) { showNotice(lines.join(u"\r\r"), rt::MsgIcon::Information); }

bool OLELesson::require(bool condition, const QStringList& advice)
{
    // The notice opens with the selected method's name, so a method must be selected when this is
    // called. Showing it does not stop the caller, which has to test the result.
    if (!condition)
        showNoticeLines(QStringList{SelectedMethod()->name + u"プロパティ"_s} + advice);
    return condition;
}

// --- Methods -----------------------------------------------------------------------------

fw::Method OLELesson::plainMethod(const QString& name, const fw::Lines& explanation, void (rt::OLE::*method)())
{
    // The member pointer is captured by value and applied to whichever container is clicked, so
    // one function serves Delete, InsertObjDlg, PasteSpecialDlg and Update.
    return {.name = name, .explanation = explanation, .run = [this, method](int t, int) { (ole(t).*method)(); }};
}

fw::Method OLELesson::closeMethod()
{
    fw::Method method{.name = u"Close"_s, .explanation = ole_texts::closeText()};
    method.run = [this](int t, int) {
        // Close ends the connection to the server, so there has to be one running.
        if (require(ole(t).AppIsRunning(), ole_texts::notOpenAdvice()))
            ole(t).Close();
    };
    return method;
}

fw::Method OLELesson::copyMethod()
{
    fw::Method method{.name = u"Copy"_s, .explanation = ole_texts::copyText()};
    method.run = [this](int t, int) {
        if (require(ole(t).AppIsRunning(), ole_texts::notRunningAdvice()))
            ole(t).Copy();
    };
    return method;
}

fw::Method OLELesson::createEmbedMethod()
{
    fw::Method method{.name = u"CreateEmbed"_s, .explanation = ole_texts::createEmbedText(), .optionWidth = 1350};
    // The properties are set on OLE10 and then read back for the boxes, so the panel shows what
    // the container holds. Selecting the method therefore already changes OLE10, before a click.
    method.select = [this] {
        OLE10.setSourceDoc(kSourceDocument);
        OLE10.setClass(rt::kPaintClass);
        showColumns({OLE10.SourceDoc(), OLE10.Class()}, 50);
    };
    // Takes the boxes as they are now, edits included, and passes them on through the clicked
    // container's own properties.
    method.run = [this](int t, int) {
        ole(t).setSourceDoc(panel.Text1.Text());
        ole(t).setClass(panel.Text2.Text());
        ole(t).CreateEmbed(ole(t).SourceDoc(), ole(t).Class());
    };
    return method;
}

fw::Method OLELesson::createLinkMethod()
{
    fw::Method method{.name = u"CreateLink"_s, .explanation = ole_texts::createLinkText()};
    method.select = [this] {
        OLE10.setSourceDoc(kSourceDocument);
        showColumns({OLE10.SourceDoc()});
        panel.Text2.setText(OLE10.SourceItem()); // stays out of sight
    };
    method.run = [this](int t, int) {
        ole(t).setSourceDoc(panel.Text1.Text());
        // Reads the hidden Text2. The select step fills it afresh, so text left there by another
        // method is not passed as the source item.
        ole(t).setSourceItem(panel.Text2.Text());
        ole(t).CreateLink(ole(t).SourceDoc(), ole(t).SourceItem());
    };
    return method;
}

fw::Method OLELesson::doVerbMethod()
{
    fw::Method method{.name = u"DoVerb"_s, .explanation = ole_texts::doVerbText()};
    method.select = [this] { showColumns({u"2"_s}); };
    method.run = [this](int t, int) {
        // Only the first container is tested; the other two go straight to DoVerb.
        if (t == 0 && !require(OLE10.AppIsRunning(), ole_texts::notRunningAdvice()))
            return;
        Counter = rt::CInt(panel.Text1.Text());
        // The panel holds the verb without its sign: the proposed 2 becomes -2, which opens the
        // object in a window of its own, and 0 stays 0.
        ole(t).DoVerb(rt::Integer(0) - Counter);
    };
    return method;
}

fw::Method OLELesson::fetchVerbsMethod()
{
    fw::Method method{.name = u"FetchVerbs"_s, .explanation = ole_texts::fetchVerbsText(), .closingLine = u"　"_s};
    method.select = [this] {
        fw::place(List1, {400, 150, 200, 60});
        List1.Clear();
    };
    method.run = [this](int t, int) {
        // Emptied before the test, so a refusal leaves no verbs from an earlier object on view.
        List1.Clear();
        // The loop starts at 1 and leaves out entry 0, the default verb: a count of 3 lists
        // entries 1 and 2, and a count of 0 or 1 lists nothing.
        if (require(ole(t).AppIsRunning(), ole_texts::notRunningAdvice()))
            for (VerbIndex = 1; VerbIndex < ole(t).ObjectVerbsCount(); ++VerbIndex)
                List1.AddItem(ole(t).ObjectVerbs(VerbIndex));
    };
    return method;
}

fw::Method OLELesson::moveMethod()
{
    // Starts from the common Move entry and changes just one usage caption, at index 2. The
    // wording must match the phrase that ole_texts::moveText() puts into the explanation.
    fw::Method method = fw::moveMethod(*this, {.explanation = ole_texts::moveText()});
    method.usages[2] = u"X,Y両軸方向"_s;
    return method;
}

fw::Method OLELesson::pasteMethod()
{
    fw::Method method{.name = u"Paste"_s, .explanation = ole_texts::pasteText()};
    method.select = [this] { showPasteColumns({rt::Text(OLE10.OLEType())}); };
    method.run = [this](int t, int) {
        // For the first container both linked and embedded objects are allowed before PasteOK is
        // asked, so that the answer covers either kind. The other containers paste without this
        // preparation or test.
        if (t == 0) {
            OLE10.setOLETypeAllowed(rt::vbOLEEither);
            if (!require(OLE10.PasteOK(), ole_texts::nothingToPasteAdvice()))
                return;
        }
        ole(t).Paste();
    };
    return method;
}

fw::Method OLELesson::pasteSpecialDlgMethod()
{
    // The dialog itself needs no input; the added select step only shows the allowed type and
    // whether pasting is possible.
    fw::Method method = plainMethod(u"PasteSpecialDlg"_s, ole_texts::pasteSpecialDlgText(), &rt::OLE::PasteSpecialDlg)
                            .thenOnSelect([this] { showPasteColumns(); });
    method.optionWidth = 1550;
    return method;
}

fw::Method OLELesson::readFromFileMethod()
{
    fw::Method method{.name = u"ReadFromFile"_s, .explanation = ole_texts::readFromFileText(), .optionWidth = 1400};
    // Only the first box, the file number, is read by the run step.
    method.select = [this] { showColumns({u"1"_s, u"1"_s}); };
    method.run = [this](int t, int) {
        FileNumber = rt::CInt(panel.Text1.Text());
        // ReadFromFile receives just a number, so the file must already be open under it. The
        // named object lives until the lambda ends and thus outlasts the call; an unnamed
        // temporary would be gone before it.
        const rt::BinaryFile file(kObjectFile, FileNumber);
        ole(t).ReadFromFile(FileNumber);
    };
    return method;
}

fw::Method OLELesson::saveToFileMethod()
{
    fw::Method method{.name = u"SaveToFile"_s, .explanation = ole_texts::saveToFileText()};
    method.select = [this] { showSaveColumns(); };
    method.run = [this](int t, int) {
        // Tested before the file is opened, so a refused save does not touch what was stored
        // earlier.
        if (!require(ole(t).AppIsRunning(), ole_texts::notOpenAdvice()))
            return;
        FileNumber = rt::CInt(panel.Text1.Text());
        const rt::BinaryFile file(kObjectFile, FileNumber);
        ole(t).SaveToFile(FileNumber);
    };
    return method;
}

fw::Method OLELesson::saveToOle1FileMethod()
{
    fw::Method method{.name = u"SaveToOle1File"_s, .explanation = ole_texts::saveToOle1FileText()};
    method.select = [this] {
        ShowMethodExplanation(); // already, to stand behind the notice
        showSaveColumns();
        showNoticeLines(ole_texts::saveToOle1FileNotice());
    };
    method.run = [this](int t, int) {
        // Asks for an unused file number at run time, so the number shown in the panel is not used
        // here.
        FileNumber = rt::Integer::from(rt::FreeFile());
        const rt::BinaryFile file(kObjectFile, FileNumber);
        ole(t).SaveToOle1File(FileNumber);
    };
    return method;
}

} // namespace lessons
