#pragma once
// Numbered files: a file opened in binary mode under a number from 1 to 511.
//
// Opening touches nothing on disk. The file is read whole and replaced whole, so that a read
// creates no file and a failed write destroys none.
#include <QByteArray>
#include <QString>

namespace rt {

// The lowest number that no open file has.
int FreeFile();

// Open For Binary; the end of its scope is Close, also when an error abandons the handler. A
// number out of range is run-time error 52, one in use 55.
class BinaryFile {
public:
    BinaryFile(const QString& windowsPath, int number);
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // The file open under that number; none is error 52.
    static const BinaryFile& numbered(int number);

    // Its first bytes, up to `limit`. A missing file is error 53, one that can't be read 70.
    QByteArray read(qint64 limit) const;
    // With the errors of replaceFile.
    void replace(const QByteArray& contents) const;

private:
    QString path_;
    int number_;
};

} // namespace rt
