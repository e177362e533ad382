#pragma once
// What the directory and the file list box have in common: a read-only list of what a folder of
// this machine holds. Click comes with a click anywhere in the list, which may well be empty.
//
// The first Refresh reads the program's current folder, so that a folder that can't be read is an
// error (70 or 76) of the handler that asked. After an error the list keeps what it showed.
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "runtime/controls/list_control.h"

namespace rt {

class ListView;

class FolderList : public ListControl {
public:
    // Reads the folder again and repaints at once.
    void Refresh() override;

protected:
    FolderList(Container& parent, const QString& name, int index);

    ListView& view() const { return *view_; }
    void open(std::filesystem::path folder);
    // Makes the items those of `folder`, or raises an error and leaves them alone.
    virtual void read(const std::filesystem::path& folder) = 0;
    // Returns whether they are new: while nothing changes, the learner keeps selection and place.
    bool show(QStringList texts);

private:
    ListView* view_;
    std::filesystem::path folder_;
};

// Refreshes every list, also those after one that fails, and then raises the first error: lists
// that are filled together show one error box, and each shows what it could read by itself.
void refreshEach(std::initializer_list<std::reference_wrapper<FolderList>> lists);

} // namespace rt
