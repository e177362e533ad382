// How long the Refresh demonstration takes, and how that splits between its delay loops and
// its repaints of the count box. Runs the CommandButton lesson headless unless a platform is
// set (QT_QPA_PLATFORM=xcb under xvfb-run shows the cost of repaints that reach an X server).
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "lessons/basic/commandbutton_lesson.h"
#include "runtime/events/application.h"
#include "runtime/events/msgbox.h"
#include "runtime/language/loops.h"
#include "runtime/language/numbers.h"

namespace {

constexpr int kRuns = 3;
constexpr int kSteps = 2001; // counts 1..1000 and 1000..2000, one delay and one repaint each

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median milliseconds of `runs` runs of `work`, after one run to warm up (caches, clock speed).
double timeMs(const std::function<void()>& work, int runs = kRuns)
{
    work();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return median(ms);
}

void click(const rt::Control& c)
{
    QWidget* w = c.widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(6, w->width() / 2), w->height() / 2));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::setUpApplication(u"bench_refresh"_s);
    rt::setMessageBoxPresenter([](const rt::MessageBoxRequest&) {});

    lessons::CommandButtonLesson lesson;
    lesson.Show();
    if (!QTest::qWaitForWindowExposed(&lesson))
        return 1;
    click(lesson.Option(4)); // Refresh, usage 1

    const double demo = timeMs([&] { click(lesson.target(0)); });

    // One piece of code for both counts, so that the two differ in nothing but the count.
    // Twice the count must take about twice the time, or the optimiser has dropped the loop.
    rt::Integer delay;
    auto delayLoops = [&](rt::Integer to) {
        return timeMs([&] {
            for (int i = 0; i < kSteps; ++i)
                rt::EmptyLoop(delay, rt::Integer(1), to);
        });
    };
    const double loops = delayLoops(10000);
    const double loops20000 = delayLoops(20000);

    rt::TextBox& box = lesson.panel.counterBox(0);
    const double repaints = timeMs([&] {
        for (int i = 0; i < kSteps; ++i) {
            box.setText(rt::Text(i));
            box.Refresh();
        }
    });

    std::printf("platform %s, median of %d runs\n", qPrintable(QGuiApplication::platformName()), kRuns);
    std::printf("demonstration (click on Command10, Refresh used): %8.1f ms\n", demo);
    std::printf("  delay loops, %d x 1..10000:                 %8.1f ms  (%.2f ns a step)\n", kSteps, loops,
                loops * 1e6 / (kSteps * 10000.0));
    std::printf("  repaints, %d x setText + Refresh:            %8.1f ms  (%.1f us each)\n", kSteps, repaints,
                repaints * 1e3 / kSteps);
    std::printf("  the two together:                              %8.1f ms\n", loops + repaints);
    std::printf("delay loops, %d x 1..20000:                    %8.1f ms  (ratio to 1..10000: %.2f)\n", kSteps,
                loops20000, loops20000 / loops);
    return 0;
}
