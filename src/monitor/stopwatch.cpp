#include "monitor/stopwatch.h"

#include "text/numbertext.h"

#include <algorithm>

namespace monitor {

void Stopwatch::start(std::int64_t bootSeconds, double intervalSeconds) {
    running_ = true;
    intervalSeconds_ = intervalSeconds;
    start_ = static_cast<std::int32_t>(bootSeconds);
}

int Stopwatch::stop() {
    running_ = false;
    start_ = 0;
    return static_cast<int>(text::roundHalfEven(intervalSeconds_ * 1000));
}

bool Stopwatch::countTick() {
    ticks_ = static_cast<std::int8_t>(std::min(ticks_ + 1, 127));
    if (intervalSeconds_ > ticks_)
        return false;
    ticks_ = 0;
    return true;
}

} // namespace monitor
