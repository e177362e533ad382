#pragma once
// A lesson whose targets can be linked to a cell of the worksheet. Command103 is "Excelの起動"
// here, and a fourth control, Picture50, follows the cell on an automatic link. The four link
// methods come ready at the end.
#include "framework/target_lesson.h"
#include "runtime/controls/picturebox.h"

namespace fw {

inline const QString kFirstCell = u"R1C1"_s;

class LinkLesson : public TargetLesson {
public:
    explicit LinkLesson(LessonLayout layout);

    rt::Link& link(int t) const { return dynamic_cast<rt::Link&>(target(t)); }

    // Shows the row and the column in Text1 and Text2 and their cell in Text7. A box in which
    // another method has left no number gets "1".
    virtual void ShowLinkPanel();
    // Reads the panel into PointY and PointX, and gives that cell for target `t` to use. A target
    // with no link is error 293 at once: its method was refused, so the panel may not be on show.
    QString readCellFor(int t);
    // The selection of a link method: no ResetDemo, and a warning while the targets have no link.
    virtual void selectLinkMethod();

    rt::PictureBox Picture50{*this, u"Picture50"_s};
    rt::Label Label7{*this, u"Label7"_s};

    rt::Integer PointX, PointY;
    QString CellRef;

protected:
    // Starts the spreadsheet unless the first target is linked to it, and opens the missing links.
    virtual void Command103_Click();
    void warnThatExcelIsNeeded();
    // With Label7 above it.
    void placePicture50(const Box& box);

private:
    QString readCell();
};

// Each link method has the lesson's selectLinkMethod as its whole selection.
Method linkMethod(LinkLesson& lesson, const QString& name, const Lines& explanation,
                  std::function<void(int target, int usage)> run);

// Makes the panel's cell the item of the target and of Picture50, and moves the worksheet's cursor there.
Method linkExecuteMethod(LinkLesson& lesson, const Lines& explanation);
Method linkPokeMethod(LinkLesson& lesson, const Lines& explanation);
Method linkRequestMethod(LinkLesson& lesson, const Lines& explanation);
// A click on the first target sends the picture of `first`; one on the others, Picture50's to R1C1.
Method linkSendMethod(LinkLesson& lesson, const Lines& explanation, rt::PictureBox& first);

// --- Steps of these methods ----------------------------------------------------------------

// Links a control to a cell of the worksheet.
void openLink(rt::Link& control, int mode, const QString& cell = kFirstCell);
// The command that moves the worksheet's cursor.
QString selectCommand(const QString& cell);
// The first target shows LinkExecute under usage 1 only, the others under any.
inline bool showsLinkExecute(int target, int usage) { return target != 0 || usage == 1; }

} // namespace fw
