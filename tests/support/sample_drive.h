#pragma once
// Drive C: of the tests: a fresh folder, mapped for as long as the object lives, into which a
// test puts only what it needs (sample pictures from the build's data, a program).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "runtime/language/literals.h"
#include "runtime/language/paths.h"

namespace testing_support {

// The spreadsheet's place on the drive: what a test puts there is started in place of the worksheet.
inline const QString kSpreadsheet = u"Program Files/Microsoft Office/Office/Excel"_s;

class SampleDrive {
public:
    SampleDrive()
    {
        qputenv("METHODLESSONS_DRIVE_C", root().toLocal8Bit());
        qputenv("METHODLESSONS_TEST_START_LOG", startLog().toLocal8Bit());
    }
    ~SampleDrive()
    {
        qunsetenv("METHODLESSONS_TEST_START_LOG");
        qunsetenv("METHODLESSONS_DRIVE_C");
    }
    SampleDrive(const SampleDrive&) = delete;
    SampleDrive& operator=(const SampleDrive&) = delete;

    QString root() const { return dir_.path(); }
    QString local(const QString& relative) const { return dir_.filePath(relative); }

    // A copy of one of the pictures the build drew, at rumo_file12/NAME.
    void addPicture(const QString& name)
    {
        copy(QString::fromUtf8(LESSONS_DATA_DIR "/rumo_file12/") + name, u"rumo_file12/"_s + name);
    }
    void addPictures(const QStringList& names)
    {
        for (const QString& n : names)
            addPicture(n);
    }
    // The start recorder (tests/support) as a program at `relative`.
    void addProgram(const QString& relative) { copy(QString::fromUtf8(START_RECORDER), relative); }
    void addFile(const QString& relative, const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(local(relative)).path());
        QFile f(local(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    // Where the start recorder notes each start (the environment names it while the drive is
    // mapped).
    QString startLog() const { return local(u"starts.log"_s); }
    // The process ids noted so far.
    QStringList starts() const
    {
        QFile f(startLog());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Waits (briefly) until `n` starts are noted.
    bool waitForStarts(int n) const
    {
        for (int i = 0; i < 200 && starts().size() < n; ++i)
            QTest::qSleep(10);
        return starts().size() == n;
    }

private:
    void copy(const QString& from, const QString& relative)
    {
        QDir().mkpath(QFileInfo(local(relative)).path());
        ASSERT_TRUE(QFile::copy(from, local(relative))) << from.toStdString();
    }

    QTemporaryDir dir_;
};

} // namespace testing_support
