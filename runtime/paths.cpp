/*
 * Turns a Windows path into a local one by looking up its drive letter in a map and walking the
 * rest part by part below that drive's folder. The single instance fills in drive C: when first
 * used, and mapDrive can add or change drives later. Nothing here checks that the resulting file
 * exists.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace rt {
namespace {

// The data folder: next to the sources in a build tree, under share/ when installed.
QString defaultDataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QStringList candidates{
        exeDir + QStringLiteral("/../share/methodlessons"),
        QStringLiteral(LESSONS_DATA_DIR),
    };
    // The first candidate that is a folder wins, so the installed one goes before the build
    // tree's.
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir())
            return QDir(c).canonicalPath();
    return QStringLiteral(LESSONS_DATA_DIR);
}

} // namespace

PathService& PathService::instance()
{
    static PathService service;
    return service;
}

PathService::PathService()
{
    const QByteArray setting = qgetenv("METHODLESSONS_DRIVE_C");
    drives_[u'C'] = setting.isEmpty() ? defaultDataFolder() : QString::fromLocal8Bit(setting);
}

QString PathService::driveFolder(QChar drive) const
{
    const auto it = drives_.find(drive.toUpper());
    return it == drives_.end() ? QString() : it->second;
}

void PathService::mapDrive(QChar drive, const QString& folder) { drives_[drive.toUpper()] = folder; }

std::optional<QString> PathService::resolve(const QString& windowsPath) const
{
    if (windowsPath.size() < 2 || windowsPath[1] != u':')
        return std::nullopt;
    const QString root = driveFolder(windowsPath[0]);
    if (root.isEmpty())
        return std::nullopt;
    QStringList parts;
    for (const QString& part : windowsPath.mid(2).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        if (part == QStringLiteral("."))
            continue;
        // "C:\a\..\b.bmp" goes from [a] to [] to [b.bmp]; "C:\..\b.bmp" finds the list empty and
        // is refused.
        if (part == QStringLiteral("..")) {
            if (parts.isEmpty())
                return std::nullopt;  // above the drive's root
            parts.removeLast();
            continue;
        }
        parts << part;
    }
    return QDir::cleanPath(root + u'/' + parts.join(u'/'));
}

} // namespace rt
