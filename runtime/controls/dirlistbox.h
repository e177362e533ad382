#pragma once
// A directory list box: the open folders from the root down to the current one, each a step
// further in, then the current one's subfolders by name. A double click opens a folder, in this
// list alone: the program's current folder stays.
#include <vector>

#include "runtime/controls/folder_list.h"

namespace rt {

class DirListBox : public FolderList {
public:
    DirListBox(Container& parent, const QString& name, int index = -1);

protected:
    void read(const std::filesystem::path& folder) override;

private:
    void showFolders(QStringList texts, std::vector<std::filesystem::path> paths, int openFolders);

    std::vector<std::filesystem::path> paths_; // of the items
    int openFolders_ = 0;
};

} // namespace rt
