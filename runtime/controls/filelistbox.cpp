/*
 * Fills the list with the text of each file that filesIn returns for a folder.
 */
#include "runtime/controls/filelistbox.h"

#include "runtime/language/folders.h"

namespace rt {

void FileListBox::read(const std::filesystem::path& folder)
{
    QStringList texts;
    for (const FileName& file : filesIn(folder))
        texts << file.text;
    show(std::move(texts));
}

} // namespace rt
