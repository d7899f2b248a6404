#pragma once

#include <cstdint>

namespace monitor {

// The stopwatch on the time element. While it runs the window ticks every second and refreshes
// the rest once per update interval.
class Stopwatch {
  public:
    bool running() const { return running_; }
    // Starts at this many whole seconds since the machine started.
    void start(std::int64_t bootSeconds);
    void stop();
    std::int64_t elapsed(std::int64_t bootSeconds) const { return bootSeconds - start_; }
    std::int32_t startSeconds() const { return start_; }
    // Counts one one-second tick of the running stopwatch: true when the rest of the
    // refresh, due once per update interval, is.
    bool countTick(int updateIntervalMs);

  private:
    bool running_ = false;
    std::int32_t start_ = 0;
    std::int8_t ticks_ = 0;
};

} // namespace monitor
