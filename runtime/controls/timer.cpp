/*
 * Runs a QTimer from a flag and an interval; both setters end in restart, which starts or stops
 * it.
 */
#include "runtime/controls/timer.h"

#include "runtime/events/dispatch.h"

namespace rt {

Timer::Timer()
{
    timer_.setTimerType(Qt::PreciseTimer); // a coarse timer may fire a twentieth early
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (Tick)
            dispatch(Tick);
    });
}

void Timer::setInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
    restart();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    restart();
}

void Timer::restart()
{
    // At interval 0 a QTimer would fire on each pass of the event loop.
    if (enabled_ && Interval() > 0)
        timer_.start();
    else
        timer_.stop();
}

} // namespace rt
