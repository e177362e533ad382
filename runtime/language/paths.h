#pragma once
// The path service: the lessons' fixed Windows paths ("C:\rumo_file12\OLEFL10.bmp") on this
// machine. A drive letter maps to a folder: drive C: to the project's data folder (the build
// tree's, or the installed one next to the program), unless the setting METHODLESSONS_DRIVE_C
// names another. Names are case-exact. A mapped path never leads outside its folder: ".."
// above the drive's root is refused, and so is a path that passes through a symbolic link
// pointing elsewhere.
#include <QString>
#include <map>
#include <optional>

namespace rt {

class PathService {
public:
    static PathService& instance();

    // The local path for a Windows path, or nothing when it can't be mapped (no drive, a drive
    // with no folder, a name Windows would not accept) or would leave the mapped folder. The
    // file need not exist.
    std::optional<QString> resolve(const QString& windowsPath) const;

    // The folder a drive letter maps to; empty for an unmapped drive.
    QString driveFolder(QChar drive) const;
    void mapDrive(QChar drive, const QString& folder);

    // Drive C:'s folder as the setting and the program's place decide it.
    static QString configuredDriveC();

private:
    PathService();
    std::map<QChar, QString> drives_;
};

} // namespace rt
