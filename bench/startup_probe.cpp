// Loaded into a Qt program from outside (LD_PRELOAD), tells when its first window has been
// painted and how much memory it holds then, and ends it.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "runtime/language/literals.h"

namespace {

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
    QFile file(u"/proc/self/status"_s);
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    // The script noted the wall clock when it started the program.
    std::printf("shown wall_us=%lld VmRSS_kB=%s VmHWM_kB=%s\n",
                static_cast<long long>(wall.tv_sec) * 1000000LL + wall.tv_nsec / 1000,
                statusField(status, "VmRSS").constData(), statusField(status, "VmHWM").constData());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // The window paints first, its controls after it in the same pass, and the pass
            // ends with the flush to the screen: report once back in the event loop.
            QTimer::singleShot(0, report);
        }
        return false;
    }
};

void watch() { qApp->installEventFilter(new FirstPaint(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
