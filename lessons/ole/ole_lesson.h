#pragma once
// The lesson on the methods of the OLE container: three containers whose pictures are created,
// opened in the paint partner, copied, pasted, saved and read back, and six common methods.
#include "framework/parked_combos.h"
#include "framework/target_lesson.h"
#include "runtime/controls/listbox.h"
#include "runtime/controls/ole.h"

namespace lessons {

class OLELesson : public fw::TargetLesson {
public:
    OLELesson();

    void ResetDemo() override;

    rt::OLE OLE10{*this, u"OLE10"_s};
    rt::OLE OLE20[2]{{*this, u"OLE20"_s, 0}, {*this, u"OLE20"_s, 1}};
    rt::ListBox List1{*this, u"List1"_s};
    fw::ParkedCombos combos{*this};

    rt::Integer VerbIndex, FileNumber;

private:
    rt::OLE& ole(int t) { return targetAs<rt::OLE>(t); }

    fw::Method closeMethod();
    fw::Method copyMethod();
    fw::Method createEmbedMethod();
    fw::Method createLinkMethod();
    fw::Method doVerbMethod();
    fw::Method fetchVerbsMethod();
    fw::Method moveMethod();
    fw::Method pasteMethod();
    fw::Method pasteSpecialDlgMethod();
    fw::Method readFromFileMethod();
    fw::Method saveToFileMethod();
    fw::Method saveToOle1FileMethod();
    // One that needs no panel and no test.
    fw::Method plainMethod(const QString& name, const fw::Lines& explanation, void (rt::OLE::*method)());

    // Text1 onwards, one under the other.
    void showColumns(const QStringList& texts, float step = 40);
    void showPasteColumns(const QStringList& more = {});
    void showSaveColumns();
    void showNoticeLines(const QStringList& lines);
    // Whether `condition` holds; if not, the selected method's notice is shown with that advice.
    bool require(bool condition, const QStringList& advice);
};

} // namespace lessons
