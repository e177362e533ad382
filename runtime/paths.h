#pragma once
// The path service: the lessons' fixed Windows paths ("C:\rumo_file12\OLEFL10.bmp") on this
// machine. A drive letter maps to a folder (drive C: to the project's data folder unless the
// setting METHODLESSONS_DRIVE_C names another); names are case-exact and a mapped path never
// leads outside its folder.
#include <QString>
#include <map>
#include <optional>

namespace rt {

class PathService {
public:
    static PathService& instance();

    // The local path for a Windows path, or nothing when it can't be mapped or would leave the
    // mapped folder.
    std::optional<QString> resolve(const QString& windowsPath) const;

    // The folder a drive letter maps to (upper case letter).
    QString driveFolder(QChar drive) const;
    void mapDrive(QChar drive, const QString& folder);

private:
    PathService();
    std::map<QChar, QString> drives_;
};

} // namespace rt
