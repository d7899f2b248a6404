#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace monitor {

// A timer as the window's logic sees it: it fires while enabled with an interval above 0,
// from its creation on.
class TimerControl {
  public:
    TimerControl(int intervalMs, bool enabled, std::function<void()> onTick);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const { return timer_.isActive(); }

    // Keeps the timer from firing while it lives, whatever is set meanwhile; once it ends, the
    // timer counts a whole interval afresh.
    class Hold {
      public:
        explicit Hold(TimerControl& timer);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        TimerControl& timer_;
    };

  private:
    void apply();

    QTimer timer_;
    int interval_;
    bool enabled_;
    bool held_ = false;
};

} // namespace monitor
