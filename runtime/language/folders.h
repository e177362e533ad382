#pragma once
// Reading this machine's own folders and drives. (The lessons' Windows paths are paths.h's.)
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

// A name as the file system has it, which need not be UTF-8, and as it can be shown.
struct FileName {
    std::string bytes;
    QString text;
    QString sortKey; // without case
};

// The program's current folder; error 76 when it has gone.
std::filesystem::path currentFolder();

// What a folder holds, by name and without what is hidden. A link counts as what it leads to, one
// that leads nowhere as a file. A folder that may not be read is error 70, one that is not there 76.
std::vector<FileName> filesIn(const std::filesystem::path& folder);
std::vector<FileName> subfoldersIn(const std::filesystem::path& folder);

// The mount points of the volumes that a user would call drives, by name; "/" is always one.
QStringList drives();
bool isDrive(const QString& mountPoint, const QByteArray& fileSystem);
// Which of the sorted mount points holds a folder; the first, if none does.
int driveHolding(const QString& folder, const QStringList& mountPoints);

} // namespace rt
