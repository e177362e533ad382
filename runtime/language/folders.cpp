/*
 * Lists the files or subfolders of a folder and works out which mount points count as drives. Both
 * listings go through namesIn, which filters, sorts and turns file system errors into run-time
 * errors. drives() asks isDrive about each mounted volume, and driveHolding needs the sorted list
 * that drives() returns.
 */
#include "runtime/language/folders.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "runtime/language/errors.h"
#include "runtime/language/literals.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

void raiseIf(std::error_code error, const fs::path& folder)
{
    if (error)
        raise(error == std::errc::permission_denied ? ErrorNumber::PermissionDenied : ErrorNumber::PathNotFound,
              QString::fromStdString(folder));
}

bool byName(const FileName& a, const FileName& b)
{
    // Names that differ in case alone tie on the key; their bytes then decide, so that the order
    // is the same each time.
    const int order = a.sortKey.compare(b.sortKey);
    return order != 0 ? order < 0 : a.bytes < b.bytes;
}

// Not QDir: it holds names as text, so it can't tell what one that is not UTF-8 leads to.
std::vector<FileName> namesIn(const fs::path& folder, bool ofFolders)
{
    std::vector<FileName> names;
    std::error_code error, leadsNowhere;
    // A failed open or increment ends the loop through error, which is raised after it; a partial
    // list is never returned.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        // leadsNowhere is apart from error so that a dangling link doesn't end the listing:
        // is_directory is then false, and the link is listed among the files.
        if (name.starts_with('.') || entry->is_directory(leadsNowhere) != ofFolders)
            continue;
        const QString text = QString::fromStdString(name);
        names.push_back({name, text, text.toCaseFolded()});
    }
    raiseIf(error, folder);
    std::ranges::sort(names, byName);
    return names;
}

// The added slash keeps /variety from counting as inside /var. For the folder "/" it makes "//",
// so there only "/" itself matches.
bool isWithin(const QString& path, const QString& folder) { return path == folder || path.startsWith(folder + u'/'); }

} // namespace

fs::path currentFolder()
{
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    raiseIf(error, folder);
    return folder;
}

std::vector<FileName> filesIn(const fs::path& folder) { return namesIn(folder, false); }

std::vector<FileName> subfoldersIn(const fs::path& folder) { return namesIn(folder, true); }

QStringList drives()
{
    QStringList mountPoints{u"/"_s};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        // A container has single files mounted, such as /etc/hosts.
        if (isDrive(volume.rootPath(), volume.fileSystemType()) && QFileInfo(volume.rootPath()).isDir())
            mountPoints << volume.rootPath();
    mountPoints.sort();
    // "/" is put in by hand and usually found among the volumes too.
    mountPoints.removeDuplicates();
    return mountPoints;
}

bool isDrive(const QString& mountPoint, const QByteArray& fileSystem)
{
    static const QByteArrayList pseudo{"autofs",  "devtmpfs", "fuse.portal", "fuse.snapfuse",
                                       "overlay", "ramfs",    "squashfs",    "tmpfs"};
    static const QStringList systemsOwn{u"/boot"_s, u"/dev"_s, u"/efi"_s,  u"/proc"_s,
                                        u"/run"_s,  u"/sys"_s, u"/snap"_s, u"/var"_s};
    // These count as a drive at the root alone, as where a container's "/" is an overlay.
    if (pseudo.contains(fileSystem))
        return mountPoint == u"/";
    // /run/media is tested first because /run is in the list: /run/media/ann/stick is a drive,
    // /run/user/1000 is not.
    return isWithin(mountPoint, u"/run/media"_s) ||
           std::ranges::none_of(systemsOwn, [&](const QString& folder) { return isWithin(mountPoint, folder); });
}

int driveHolding(const QString& folder, const QStringList& mountPoints)
{
    // Sorted, a nested mount point comes after the one around it, so the search from the end finds
    // the innermost. With "/", "/home" and "/home/ann", the folder /home/ann/x gives 2 and /etc
    // falls through to 0. An empty list gives -1.
    int position = int(mountPoints.size()) - 1;
    while (position > 0 && !isWithin(folder, mountPoints[position]))
        --position;
    return position;
}

} // namespace rt
