#pragma once
// The seven methods that most controls share, as ready entries for a lesson's method list. Each
// takes the few values in which lessons differ; a lesson that differs more changes the Method it
// gets, or builds its own from the steps at the end.
#include "framework/target_lesson.h"

namespace fw {

// An outline follows the pointer; under usage 2 the drop centres the target on the drop point.
struct DragValues {
    bool enablesTargets = true; // choosing usage 1 or 2 enables the targets
    Lines explanation = dragText();
};
Method dragMethod(TargetLesson& lesson, DragValues values = {});

// Usages 1 to 3 step along X, Y or both from the panel's place; usage 4 puts the target back, and
// under it a press on the background centres the first target on the pointer.
struct MoveValues {
    std::optional<TargetBoxes> resetTo{}; // where usage 4 puts the targets, if not home
    Lines explanation = moveText();
};
Method moveMethod(TargetLesson& lesson, MoveValues values = {});

// Starts an OLE drag and reports its OLEStartDrag event.
struct OLEDragValues {
    Lines explanation = oleDragText();
};
Method oleDragMethod(TargetLesson& lesson, OLEDragValues values = {});
// For targets that give their contents: under OLEDrag's usage 1 they take no drops, under usage 2
// they take them automatically, and other usages leave them as they are. With `dragAutomatically`
// they also give what is pulled out of them.
void setDropModesForUsage(TargetLesson& lesson, int usage, bool dragAutomatically);

// Changes the target, then counts to 2000: under usage 1 the target is refreshed on the way,
// under usage 2 the change shows only at the end.
struct RefreshValues {
    float counterTop = 200;
    // The change, made under any usage. Default: the Refresh colour, under usages 1 and 2.
    std::function<void(int target)> change{};
    // Undoes the changes whenever the counters start afresh. Default: the colours put back.
    std::function<void()> restore{};
    // The count at which usage 1 refreshes; it is shown twice.
    std::function<rt::Integer(int target, int usage)> split = [](int, int) { return rt::Integer(1000); };
    Lines explanation = refreshText();
};
Method refreshMethod(TargetLesson& lesson, RefreshValues values = {});
// For targets that show pictures: the change is the spreadsheet, started in front of the lesson.
Method refreshBehindSpreadsheetMethod(TargetLesson& lesson, Lines explanation);

struct SetFocusValues {
    bool targetsTakeFocus = true; // a frame or a label does not: nothing is demonstrated
    Lines explanation = setFocusText();
};
Method setFocusMethod(TargetLesson& lesson, SetFocusValues values = {});

// Shows the help topic whose number stands in Text1.
struct ShowWhatsThisValues {
    PanelRow topic{1, {470, 107, 80, 20}, u"1"_s, u"WhatsThisHelpID ="_s, {-100, 3, 120}};
    Lines explanation = showWhatsThisText();
};
Method showWhatsThisMethod(TargetLesson& lesson, ShowWhatsThisValues values = {});

// Usage 1 brings the target to the front, usage 2 sends it to the back.
struct ZOrderValues {
    std::optional<TargetBoxes> stack = piledUp(); // none: the targets overlap already
    Lines explanation = zOrderText();
};
Method zOrderMethod(TargetLesson& lesson, ZOrderValues values = {});

// --- Steps of these methods ----------------------------------------------------------------

// Moves a control so that its centre lies on a point of its container.
void centreOn(rt::Control& control, QPointF at);

// Reads the freshly shown Move panel and starts the offsets at 0.
void startMoving(LessonWindow& lesson);
// Reads the Move panel, advances the offsets as usage 1, 2 or 3 asks, and gives the new place.
Box nextMove(LessonWindow& lesson, int usage);

// Counts Counter from `from` to `to`, each value after the delay loop and shown in `box` at once.
void count(LessonWindow& lesson, rt::TextBox& box, rt::Integer from, rt::Integer to);
// Counts from 1 to 2000 in `box`; under usage 1, `refresh` runs once the count has reached `split`.
void countAcrossRefresh(LessonWindow& lesson, rt::TextBox& box, int usage, rt::Integer split,
                        const std::function<void()>& refresh);

// The note in Text1 and the message box on the OLEStartDrag event of the control called `name`.
void reportOLEStartDrag(LessonWindow& lesson, const QString& name, const QString& noteGap = u" "_s);

} // namespace fw
