/*
 * Keeps the table of open file numbers and does the reading and replacing for them. A BinaryFile
 * enters itself on construction and leaves on destruction, so a number is taken just as long as
 * its object lives. The disk is touched in read and replace alone.
 */
#include "runtime/language/files.h"

#include <QFile>
#include <map>

#include "runtime/language/errors.h"
#include "runtime/language/paths.h"

namespace rt {
namespace {

constexpr int kLastNumber = 511;

// Not owned: each pointer is valid because the destructor erases its entry.
std::map<int, const BinaryFile*> openFiles;

} // namespace

int FreeFile()
{
    int number = 1;
    // With 1 and 3 open this gives 2. With all 511 open it gives 512, which the constructor
    // refuses with error 52.
    while (openFiles.contains(number))
        ++number;
    return number;
}

BinaryFile::BinaryFile(const QString& windowsPath, int number) : path_(windowsPath), number_(number)
{
    if (number < 1 || number > kLastNumber)
        raise(ErrorNumber::BadFileNumber);
    // emplace leaves the earlier entry alone. As the constructor throws, the destructor doesn't
    // run and so can't erase the other file's number.
    if (!openFiles.emplace(number, this).second)
        raise(ErrorNumber::FileAlreadyOpen);
}

BinaryFile::~BinaryFile() { openFiles.erase(number_); }

const BinaryFile& BinaryFile::numbered(int number)
{
    if (!openFiles.contains(number))
        raise(ErrorNumber::BadFileNumber);
    return *openFiles.at(number);
}

QByteArray BinaryFile::read(qint64 limit) const
{
    QFile file(existingFile(path_));
    if (!file.open(QIODevice::ReadOnly))
        raise(ErrorNumber::PermissionDenied, path_);
    return file.read(std::min(limit, file.size()));
}

void BinaryFile::replace(const QByteArray& contents) const { replaceFile(path_, contents); }

} // namespace rt
