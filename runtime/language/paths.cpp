#include "runtime/language/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "runtime/language/literals.h"

namespace rt {
namespace {

// The data folder: share/methodlessons beside an installed program's bin/, else the build
// tree's data folder.
QString defaultDataFolder()
{
    const QString installed = QCoreApplication::applicationDirPath() + u"/../share/methodlessons"_s;
    if (QFileInfo(installed).isDir())
        return QDir(installed).absolutePath();
    return QString::fromUtf8(LESSONS_DATA_DIR);
}

// Characters that no Windows file name holds; a path with one of them maps to nothing rather
// than to a file that could never have been meant.
bool validName(const QString& part)
{
    for (QChar c : part)
        if (c.unicode() < 0x20 || QStringView(u"<>:\"|?*").contains(c))
            return false;
    return true;
}

// Whether `path` (below `root`, both cleaned and absolute) stays inside `root` on disk: every
// part of it that exists, followed through links, must still lie under the root's real place.
bool staysInside(const QString& root, const QString& path)
{
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty())
        return true; // a folder that isn't there holds nothing to escape through
    const QString under = realRoot.endsWith(u'/') ? realRoot : realRoot + u'/';
    const QStringList parts = path.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
    QString prefix = root;
    for (const QString& part : parts) {
        prefix += u'/' + part;
        const QFileInfo info(prefix);
        if (!info.exists() && !info.isSymLink())
            return true; // nothing further down exists yet
        const QString real = info.canonicalFilePath();
        if (real.isEmpty())
            return false; // a dangling link: where it would lead is not ours to decide
        if (real != realRoot && !real.startsWith(under))
            return false;
    }
    return true;
}

} // namespace

PathService& PathService::instance()
{
    static PathService service;
    return service;
}

QString PathService::configuredDriveC()
{
    const QString setting = qEnvironmentVariable("METHODLESSONS_DRIVE_C");
    return setting.isEmpty() ? defaultDataFolder() : QDir(setting).absolutePath();
}

PathService::PathService() { drives_[u'C'] = configuredDriveC(); }

QString PathService::driveFolder(QChar drive) const
{
    const auto it = drives_.find(drive.toUpper());
    return it == drives_.end() ? QString() : it->second;
}

void PathService::mapDrive(QChar drive, const QString& folder)
{
    drives_[drive.toUpper()] = QDir(folder).absolutePath();
}

std::optional<QString> PathService::resolve(const QString& windowsPath) const
{
    if (windowsPath.size() < 2 || !windowsPath[0].isLetter() || windowsPath[1] != u':')
        return std::nullopt;
    const QString root = QDir::cleanPath(driveFolder(windowsPath[0]));
    if (root.isEmpty() || root == u".")
        return std::nullopt;
    static const QRegularExpression separators(u"[\\\\/]"_s);
    QStringList parts;
    for (const QString& part : windowsPath.mid(2).split(separators, Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (parts.isEmpty())
                return std::nullopt; // above the drive's root
            parts.removeLast();
            continue;
        }
        if (!validName(part))
            return std::nullopt;
        parts << part;
    }
    const QString local = parts.isEmpty() ? root : root + u'/' + parts.join(u'/');
    if (!staysInside(root, local))
        return std::nullopt;
    return local;
}

} // namespace rt
