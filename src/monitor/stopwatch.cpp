/*
 * Keeps the stopwatch's start second and counts its ticks between two full refreshes.
 */
#include "monitor/stopwatch.h"

#include <algorithm>

namespace monitor {

void Stopwatch::start(std::int64_t bootSeconds) {
    running_ = true;
    start_ = static_cast<std::int32_t>(bootSeconds);
}

void Stopwatch::stop() {
    running_ = false;
    start_ = 0;
}

bool Stopwatch::countTick(int updateIntervalMs) {
    ticks_ = static_cast<std::int8_t>(std::min(ticks_ + 1, 127));
    // At 2500 ms, ticks one and two return false; the third (3000) returns true.
    if (updateIntervalMs > ticks_ * 1000)
        return false;
    ticks_ = 0;
    return true;
}

} // namespace monitor
