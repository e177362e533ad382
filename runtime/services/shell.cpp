#include "runtime/services/shell.h"

#include <QFileInfo>
#include <QProcess>

#include "runtime/language/errors.h"
#include "runtime/language/paths.h"

namespace rt {

double Shell(const QString& pathname, int windowStyle)
{
    switch (windowStyle) {
    case vbHide:
    case vbNormalFocus:
    case vbMinimizedFocus:
    case vbMaximizedFocus:
    case vbNormalNoFocus:
    case vbMinimizedNoFocus: break;
    default: raise(ErrorNumber::InvalidCall);
    }
    const QFileInfo program(existingFile(pathname));
    if (!program.isExecutable())
        raise(ErrorNumber::FileNotFound, pathname);
    qint64 pid = 0;
    if (!QProcess::startDetached(program.absoluteFilePath(), {}, QString(), &pid))
        raise(ErrorNumber::FileNotFound, pathname);
    return double(pid);
}

} // namespace rt
