// How quickly every lesson answers: its slowest method selection and its slowest demonstration,
// repaint included, and the processor time that it uses while nobody touches it.
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "runtime/events/application.h"
#include "runtime/events/msgbox.h"
#include "tests/support/all_lessons.h"
#include "tests/support/busy_learner.h"

using namespace testing_support;

namespace {

// These count, start a program or a printer, or wait for the learner's next click.
const QStringList kNotTimed{u"DoVerb"_s,          u"InsertObjDlg"_s, u"OLEDrag"_s,  u"PopupMenu"_s,
                            u"PasteSpecialDlg"_s, u"Refresh"_s,      u"PrintForm"_s};

// Keeps only the worst case seen so far: each call of time() reduces its runs to one median, which
// replaces the held pair if it is larger.
struct Slowest {
    double ms = 0;
    QString method;

    // Takes the median of five runs of `action`, each after `prepare`.
    void time(const QString& name, const std::function<void()>& prepare, const std::function<void()>& action)
    {
        std::array<double, 5> runs{};
        for (double& run : runs) {
            prepare();
            // Runs the event loop for a moment, so that repaints left over from `prepare` are not
            // charged to `action`.
            QTest::qWait(5);
            QElapsedTimer timer;
            timer.start();
            action();
            // Delivers what `action` left in the queue, its repaint above all, before the clock is
            // read.
            QCoreApplication::processEvents();
            run = double(timer.nsecsElapsed()) / 1e6;
        }
        // Sorted, the middle of five is runs[2]: 9, 2, 3, 2, 4 ms give 3, and the stray 9 does not
        // count.
        std::ranges::sort(runs);
        if (runs[2] > ms)
            *this = {runs[2], name};
    }
};

// std::clock counts the processor time of the process, not the time that passes, so a lesson that
// sleeps in the event loop adds next to nothing. The first 300 ms let the work of showing the
// window die down.
double idleMs()
{
    QTest::qWait(300);
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    const std::clock_t start = std::clock();
    loop.exec();
    return double(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

void measure(const DeclaredLesson& declared)
{
    const auto lesson = declared.make();
    lesson->Show();
    const double idle = idleMs();
    const int count = int(lesson->methods().size());
    Slowest selection, demonstration;
    for (int number = 1; number <= count; ++number) {
        const fw::Method& method = lesson->methods()[number - 1];
        // Setting an option that is already set would change nothing, so another one is chosen
        // before each run: option 2 when option 1 is timed, otherwise option 1. A lesson therefore
        // needs at least two methods.
        const auto chooseAnother = [&] {
            finishDemonstration(*lesson);
            lesson->Option(number == 1 ? 2 : 1).setValue(true);
        };
        selection.time(method.name, chooseAnother, [&] { lesson->Option(number).setValue(true); });
        // The last run of the selection above leaves this method chosen, and the usages rely on
        // that. Methods in kNotTimed skip this loop but have had their selection timed.
        for (int usage = 1; usage <= method.usages.size() && !kNotTimed.contains(method.name); ++usage) {
            const auto chooseUsage = [&] {
                finishDemonstration(*lesson);
                lesson->usageOption(usage).setValue(true);
            };
            demonstration.time(method.name, chooseUsage, [&] { targetLabels(*lesson).front()->raiseClick(); });
        }
    }
    std::printf("%-20s %6.1f %-16s %6.1f %-16s %5.1f\n", declared.program, selection.ms, qPrintable(selection.method),
                demonstration.ms, qPrintable(demonstration.method), idle);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::setUpApplication(u"bench_response"_s);
    // Lessons come and go one after another; the end of one must not quit the application while
    // others are still to be measured.
    app.setQuitOnLastWindowClosed(false);
    rt::setMessageBoxPresenter([](const rt::MessageBoxRequest&) {});
    std::printf("%-20s %-23s %-23s %s\n", "lesson", "selection ms", "demonstration ms", "ms used in 2 s idle");
    for (const DeclaredLesson& lesson : allLessons())
        measure(lesson);
}
