#include "runtime/language/installation.h"

#include <QCoreApplication>
#include <QDir>

#include "runtime/language/literals.h"

namespace rt {
namespace {

// An installation may name its folders otherwise than the build tree does.
QString folderBesideProgram(const char* whenInstalled, const char* inBuildTree)
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString installed = here.filePath(QString::fromUtf8(whenInstalled));
    return QDir::cleanPath(QDir(installed).exists() ? installed : here.filePath(QString::fromUtf8(inBuildTree)));
}

} // namespace

QString dataFolder() { return folderBesideProgram(DATA_FROM_BIN, "../share/methodlessons"); }

QString partnerProgram(const QString& name)
{
    return folderBesideProgram(PARTNERS_FROM_BIN, "../libexec/methodlessons") + u'/' + name;
}

} // namespace rt
