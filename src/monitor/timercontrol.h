#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace monitor {

// A timer as the window's logic sees it: it fires while enabled with an interval above 0.
class TimerControl {
  public:
    TimerControl(int intervalMs, bool enabled, std::function<void()> onTick);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const { return timer_.isActive(); }

  private:
    void apply();

    QTimer timer_;
    int interval_;
    bool enabled_;
};

} // namespace monitor
