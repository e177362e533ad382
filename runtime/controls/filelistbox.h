#pragma once
// A file list box: the files of the folder by name, without the hidden ones.
#include "runtime/controls/folder_list.h"

namespace rt {

class FileListBox : public FolderList {
public:
    FileListBox(Container& parent, const QString& name, int index = -1) : FolderList(parent, name, index) {}

protected:
    void read(const std::filesystem::path& folder) override;
};

} // namespace rt
