#pragma once
// A timer: while it is enabled and has an interval, it raises Tick (the language's Timer event).
#include <QTimer>
#include <functional>

namespace rt {

class Timer {
public:
    Timer();

    // In milliseconds; 0 never fires. Setting either property starts the interval afresh.
    int Interval() const { return timer_.interval(); }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    std::function<void()> Tick;

private:
    void restart();

    QTimer timer_;
    bool enabled_ = true;
};

} // namespace rt
