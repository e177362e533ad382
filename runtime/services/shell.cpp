/*
 * Starts programs detached and notes when the last one started, so that a caller who wants to
 * reach it can wait for what is left of its start-up time.
 */
#include "runtime/services/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "runtime/language/errors.h"
#include "runtime/language/installation.h"
#include "runtime/language/paths.h"

namespace rt {
namespace {

std::chrono::steady_clock::time_point lastStart;

QString programAt(const QString& pathname)
{
    if (pathname == kSpreadsheetPath && !QFileInfo::exists(localPath(pathname).value_or(QString())))
        return partnerProgram(u"worksheet"_s);
    return existingFile(pathname);
}

} // namespace

double Shell(const QString& pathname, int windowStyle)
{
    // Checked before the path, so a bad style such as 5 is reported even if the program is missing
    // too.
    switch (windowStyle) {
    case vbHide:
    case vbNormalFocus:
    case vbMinimizedFocus:
    case vbMaximizedFocus:
    case vbNormalNoFocus:
    case vbMinimizedNoFocus: break;
    default: raise(ErrorNumber::InvalidCall);
    }
    const QFileInfo program(programAt(pathname));
    if (!program.isExecutable())
        raise(ErrorNumber::FileNotFound, pathname);
    qint64 pid = 0;
    if (!QProcess::startDetached(program.absoluteFilePath(), {}, QString(), &pid))
        raise(ErrorNumber::FileNotFound, pathname);
    // Set only after a successful start; a failed one leaves the earlier time.
    lastStart = std::chrono::steady_clock::now();
    return double(pid);
}

std::chrono::milliseconds patienceSinceStart(std::chrono::milliseconds patience)
{
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - lastStart);
    // Of 5000 ms, 1200 ms since the start leave 3800; after 6000 ms the result is 0, not negative.
    return std::max(patience - since, std::chrono::milliseconds(0));
}

} // namespace rt
