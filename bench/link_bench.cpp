// How long one LinkRequest to the real worksheet takes, and the start of the worksheet up to an
// open link. Runs headless and in a runtime folder of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>

#include "framework/link_lesson.h"
#include "runtime/services/shell.h"

int main(int argc, char** argv)
{
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::Form form;
    rt::Label label(form, u"Label1"_s);

    QElapsedTimer timer;
    timer.start();
    const double worksheet = rt::Shell(rt::kSpreadsheetPath, rt::vbNormalFocus);
    fw::openLink(label, rt::vbLinkManual);
    std::printf("start to open link: %lld ms\n", timer.elapsed());

    label.setCaption(u"Label10"_s);
    label.LinkPoke();
    constexpr int kRequests = 5000;
    timer.start();
    for (int i = 0; i < kRequests; ++i)
        label.LinkRequest();
    std::printf("one request: %.3f ms (mean of %d)\n", double(timer.nsecsElapsed()) / 1e6 / kRequests, kRequests);
    kill(pid_t(worksheet), SIGTERM);
}
