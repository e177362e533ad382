#pragma once
// The lesson on the methods of the FileListBox: three lists of the current folder's files.
#include "framework/target_lesson.h"
#include "runtime/controls/filelistbox.h"

namespace lessons {

class FileListBoxLesson : public fw::TargetLesson {
public:
    FileListBoxLesson();

    rt::FileListBox File10{*this, u"File10"_s};
    rt::FileListBox File20[2]{{*this, u"File20"_s, 0}, {*this, u"File20"_s, 1}};

protected:
    void InitDemoTargets() override;
};

} // namespace lessons
