#pragma once

#include <cstdint>

namespace monitor {

// The stopwatch on the time element, and the update interval the user configured, which the
// stopwatch restores when it stops and uses as the cadence of full refreshes meanwhile.
class Stopwatch {
  public:
    bool running() const { return running_; }
    // Starts at this many whole seconds since the machine started.
    void start(std::int64_t bootSeconds, double intervalSeconds);
    // Stops; the interval to restore, in milliseconds.
    int stop();
    std::int64_t elapsed(std::int64_t bootSeconds) const { return bootSeconds - start_; }
    std::int32_t startSeconds() const { return start_; }
    // Counts one one-second tick of the running stopwatch: true when the rest of the
    // refresh is due.
    bool countTick();

    // The configured update interval in seconds; 0 until it is first changed.
    double intervalSeconds() const { return intervalSeconds_; }
    void setIntervalSeconds(double seconds) { intervalSeconds_ = seconds; }

  private:
    bool running_ = false;
    std::int32_t start_ = 0;
    std::int8_t ticks_ = 0;
    double intervalSeconds_ = 0;
};

} // namespace monitor
