#pragma once
// The path service: the lessons' fixed Windows paths ("C:\rumo_file12\OLEFL10.bmp") on this
// machine.
//
// Drive C: is the project's data folder (the build tree's, or the installed one next to the
// program). That folder is only read: what is written goes to the same relative path under the
// user's own data folder, where reads look first. The setting METHODLESSONS_DRIVE_C names one
// folder for both. Names are case-exact. A path never leads outside these folders: ".." above the
// drive's root is refused, and so is a path through a symbolic link that points elsewhere.
#include <QStringList>
#include <optional>

namespace rt {

// Where to read a Windows path. Nothing for another drive, a name that Windows would not accept,
// or a path that would leave the drive. The file need not exist.
std::optional<QString> localPath(const QString& windowsPath);
// The same for a file that must be there: anything else is run-time error 53.
QString existingFile(const QString& windowsPath);

// Replaces a file, or creates it, in one step: after a failure the old one is still whole. No
// such folder is run-time error 76, no right to write there 70, a write that fails midway 61.
void replaceFile(const QString& windowsPath, const QByteArray& contents);

// The Windows paths of the files with that ending (".bmp") in the drive's root and the folders
// directly under it, sorted.
QStringList filesEndingIn(const QString& ending);

} // namespace rt
