#include "monitor/timercontrol.h"

namespace monitor {

TimerControl::TimerControl(int intervalMs, bool enabled, std::function<void()> onTick)
    : interval_(intervalMs), enabled_(enabled) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
}

void TimerControl::setInterval(int ms) {
    interval_ = ms;
    apply();
}

void TimerControl::setEnabled(bool on) {
    enabled_ = on;
    apply();
}

void TimerControl::apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace monitor
