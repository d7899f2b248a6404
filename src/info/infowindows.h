#pragma once

#include "info/systeminfowindow.h"
#include "monitor/ondemandwindow.h"
#include "monitor/roles.h"

namespace info {

// The information windows of one monitor window: the summary, made when first opened and
// gone once closed, and the drive report.
class InfoWindows {
  public:
    explicit InfoWindows(monitor::InfoHost& form) : form_(form) {}
    InfoWindows(const InfoWindows&) = delete;
    InfoWindows& operator=(const InfoWindows&) = delete;

    // Opens the summary; one that is open already is brought to the front instead.
    void showInfo();
    void showDriveReport(const QString& root);
    SystemInfoWindow* summary() const { return summary_.window(); }

  private:
    monitor::InfoHost& form_;
    monitor::OnDemandWindow<SystemInfoWindow> summary_;
};

} // namespace info
