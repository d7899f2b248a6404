#pragma once

#include "monitor/monitorwindow.h"

namespace monitor {

// What the tests read and run of the monitor window beyond what the other windows use: the state
// of its parts, its tray, and placing it without the load step.
class MonitorWindowSeam {
  public:
    explicit MonitorWindowSeam(MonitorWindow& window) : w_(window) {}

    const GraphState& graph() const { return w_.graph(); }
    const DialUpActivity& dialUp() const { return w_.dialUp(); }
    bool hasRemindWindow() const { return w_.hasRemindWindow(); }
    bool saverPending() const { return w_.saverPending(); }
    Tray& tray() const { return w_.tray_; }
    void placeWindow() const { w_.placeWindow(); }

  private:
    MonitorWindow& w_;
};

} // namespace monitor

inline monitor::MonitorWindowSeam seam(monitor::MonitorWindow& window) {
    return monitor::MonitorWindowSeam(window);
}
// Tests hold the window they read as const too; the seam only reads through those.
inline monitor::MonitorWindowSeam seam(const monitor::MonitorWindow& window) {
    return monitor::MonitorWindowSeam(const_cast<monitor::MonitorWindow&>(window));
}
