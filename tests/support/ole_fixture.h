#pragma once
// The OLE lesson on a drive and a runtime folder of its own, with the real paint partner.

#include "lessons/ole/ole_lesson.h"
#include "runtime/graphics/picture.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/private_runtime.h"
#include "tests/support/sample_drive.h"

namespace testing_support {

inline const QString kSample = u"C:\\rumo_file12\\OLEF10.bmp"_s;

// The process ids of the paint partners that this process has started and that still run.
inline QList<int> paintPartners()
{
    const QByteArray ours = "paint-" + QByteArray::number(QCoreApplication::applicationPid()) + '-';
    QList<int> found;
    for (const QString& process : QDir(u"/proc"_s).entryList({u"[0-9]*"_s}, QDir::Dirs)) {
        QFile commandLine(u"/proc/%1/cmdline"_s.arg(process));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(ours))
            found << process.toInt();
    }
    return found;
}

class OLELessonTest : public StartedLesson<lessons::OLELesson> {
protected:
    OLELessonTest() { drive.addPicture(u"OLEF10.bmp"_s); }

    rt::OLE& ole(int t) { return static_cast<rt::OLE&>(target(t)); }

    // Chooses the method, types into Text1 if there is something to type, and clicks the container.
    void demonstrate(const QString& method, int t, const std::optional<QString>& text1 = {})
    {
        selectMethod(method);
        if (text1)
            lesson.panel.Text1.setText(*text1);
        click(target(t));
    }

    // The top left corner of a picture: as much as every container has room for.
    static QImage corner(const QImage& picture, QPoint from = {})
    {
        return picture.copy({from, QSize(60, 50)}).convertToFormat(QImage::Format_RGB32);
    }
    QImage shown(int t) { return corner(target(t).widget()->grab().toImage(), {8, 8}); }
    static QImage sample() { return corner(rt::LoadPicture(kSample).image()); }
    static QImage white() { return corner(rt::OleObject::blank().picture); }

    PrivateRuntime runtime;
    SampleDrive drive;
};

} // namespace testing_support
