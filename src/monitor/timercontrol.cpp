/*
 * Runs a QTimer only while it is enabled, has an interval above 0 and is not held; each setter and
 * Hold ends in apply().
 */
#include "monitor/timercontrol.h"

namespace monitor {

TimerControl::TimerControl(int intervalMs, bool enabled, std::function<void()> onTick)
    : interval_(intervalMs), enabled_(enabled) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
    apply();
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
    // Starting a running QTimer restarts it, so even setting the same interval begins a fresh
    // count.
    if (!held_ && enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

TimerControl::Hold::Hold(TimerControl& timer) : timer_(timer) {
    timer_.held_ = true;
    timer_.apply();
}

TimerControl::Hold::~Hold() {
    timer_.held_ = false;
    timer_.apply();
}

} // namespace monitor
