#include "startup_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace rt {
namespace {

bool reported = false;

bool asked(const char* name) { return qEnvironmentVariableIntValue(name) == 1; }

// Milliseconds since the process started: its start time (field 22 of /proc/self/stat, in clock
// ticks since boot) against the boot clock now. Good to a clock tick (10 ms).
double elapsedSinceStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks: the fields counted here come after its closing bracket.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double started = double(fields.at(19).toLongLong()) / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started) * 1000.0;
}

QByteArray statusField(const QByteArray& status, const QByteArray& name)
{
    const qsizetype at = status.indexOf(name + ':');
    if (at < 0)
        return "?";
    const qsizetype end = status.indexOf('\n', at);
    return status.mid(at + name.size() + 1, end - at - name.size() - 1).trimmed().split(' ').value(0);
}

void report()
{
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    // The wall clock lets a driver that noted when it started the program time it more finely.
    std::printf("shown elapsed_ms=%.0f wall_us=%lld VmRSS_kB=%s VmHWM_kB=%s\n", elapsedSinceStart(),
                static_cast<long long>(wall.tv_sec) * 1000000LL + wall.tv_nsec / 1000, statusField(status, "VmRSS").constData(),
                statusField(status, "VmHWM").constData());
    std::fflush(stdout);
    if (asked("METHODLESSONS_QUIT_WHEN_SHOWN"))
        QCoreApplication::quit();
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported) {
            reported = true;
            // The window paints first, its controls after it in the same pass, and the pass
            // ends with the flush to the screen: report once back in the event loop.
            QTimer::singleShot(0, report);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void reportWhenShown(QWidget& window)
{
    if (reported || !asked("METHODLESSONS_REPORT_SHOWN"))
        return;
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace rt
