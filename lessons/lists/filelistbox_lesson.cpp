/*
 * Sets up three file lists as targets with seven common methods, taking only the Refresh
 * explanation from its own texts. The lists are reread whenever InitDemoTargets() is called.
 */
#include "lessons/lists/filelistbox_lesson.h"

#include "framework/common_methods.h"
#include "lessons/lists/filelistbox_texts.h"

namespace lessons {

FileListBoxLesson::FileListBoxLesson() : TargetLesson({.controlName = u"FileListBox"_s, .headingLeft = 210})
{
    // The lists stand 100 high at home, whereas Move is given boxes 70 high to reset to.
    setTargets(File10, File20[0], File20[1], {.homes = fw::sideBySide(100)});
    setMethods({
        fw::dragMethod(*this),
        fw::moveMethod(*this, {.resetTo = fw::sideBySide(70), .explanation = fw::moveTextNamingControls()}),
        fw::oleDragMethod(*this, {.explanation = fw::oleDragTextSpaced()}),
        fw::refreshMethod(*this, {.explanation = fileListBoxRefreshText()}),
        fw::setFocusMethod(*this),
        fw::showWhatsThisMethod(*this),
        fw::zOrderMethod(*this, {.explanation = fw::zOrderTextDescribed()}),
    });
}

void FileListBoxLesson::InitDemoTargets() { rt::refreshEach({File10, File20[0], File20[1]}); }

} // namespace lessons
