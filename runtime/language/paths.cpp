#include "runtime/language/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "runtime/language/errors.h"
#include "runtime/language/installation.h"
#include "runtime/language/literals.h"

namespace rt {
namespace {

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

// The folders that make up the drive, in the order in which reads try them. Writes go to the first.
QStringList driveFolders()
{
    const QString setting = qEnvironmentVariable("METHODLESSONS_DRIVE_C");
    if (!setting.isEmpty())
        return {QDir::cleanPath(QDir(setting).absolutePath())};
    const QString usersData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {QDir::cleanPath(usersData + u"/velmarin/methodlessons"_s), dataFolder()};
}

// The place of a Windows path under one of the drive's folders.
std::optional<QString> placeUnder(const QString& root, const QString& windowsPath)
{
    if (!windowsPath.startsWith(u"C:", Qt::CaseInsensitive))
        return std::nullopt;
    // The Japanese font draws a backslash as a yen sign, so that is what a learner may type.
    static const QRegularExpression separators(u"[\\\\/¥]"_s);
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

} // namespace

std::optional<QString> localPath(const QString& windowsPath)
{
    std::optional<QString> local;
    for (const QString& root : driveFolders()) {
        local = placeUnder(root, windowsPath);
        if (local && QFileInfo::exists(*local))
            break;
    }
    return local;
}

QString existingFile(const QString& windowsPath)
{
    const std::optional<QString> local = localPath(windowsPath);
    if (!local || !QFileInfo(*local).isFile())
        raise(ErrorNumber::FileNotFound, windowsPath);
    return *local;
}

void replaceFile(const QString& windowsPath, const QByteArray& contents)
{
    const std::optional<QString> folder = localPath(windowsPath + u"\\.."_s);
    const std::optional<QString> local = placeUnder(driveFolders().first(), windowsPath);
    if (!local || !folder || !QFileInfo(*folder).isDir())
        raise(ErrorNumber::PathNotFound, windowsPath);
    // So far the folder may stand only among the project's data.
    QDir().mkpath(QFileInfo(*local).path());
    QSaveFile file(*local);
    if (!file.open(QIODevice::WriteOnly))
        raise(ErrorNumber::PermissionDenied, windowsPath);
    // Flushed apart: commit() overlooks a failure to write the last buffered bytes.
    if (file.write(contents) != contents.size() || !file.flush() || !file.commit())
        raise(ErrorNumber::DiskFull, windowsPath);
}

QStringList filesEndingIn(const QString& ending)
{
    QStringList paths;
    for (const QString& root : driveFolders()) {
        const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QString& folder : folders + QStringList{QString()})
            for (const QString& name : QDir(root + u'/' + folder).entryList({u'*' + ending}, QDir::Files))
                paths << u"C:\\"_s + (folder.isEmpty() ? name : folder + u'\\' + name);
    }
    paths.removeDuplicates();
    paths.sort();
    return paths;
}

} // namespace rt
