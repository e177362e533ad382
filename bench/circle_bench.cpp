// How long a click under the PictureBox lesson's Circle takes, its repaint included.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "lessons/picturebox/picturebox_lesson.h"
#include "runtime/events/application.h"

// Shows the real lesson, then clicks its Picture10 101 times for each of two line widths.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::setUpApplication(u"bench_circle"_s);
    lessons::PictureBoxLesson lesson;
    lesson.Show();
    if (!QTest::qWaitForWindowActive(&lesson))
        return 1;

    QWidget* box = lesson.Picture10.widget();
    for (const int drawWidth : {1, 6}) {
        lesson.Picture10.setDrawWidth(drawWidth);
        // An odd count has a true middle: once sorted, ms[50] has 50 clicks on either side, and
        // the first click, usually the slowest, cannot shift it much.
        std::vector<double> ms(101);
        for (double& click : ms) {
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(box, Qt::LeftButton);
            // repaint() paints before it returns, so the painting falls inside the timed span;
            // update() would only queue it.
            box->repaint();
            click = double(timer.nsecsElapsed()) / 1e6;
        }
        std::ranges::sort(ms);
        std::printf("box of %d x %d pixels, DrawWidth %d: median %.2f ms, slowest %.2f ms\n", box->width(),
                    box->height(), drawWidth, ms[ms.size() / 2], ms.back());
    }
}
