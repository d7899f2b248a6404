#pragma once

#include "info/form5.h"
#include "monitor/form1.h"

#include <memory>

namespace info {

// The information windows of one monitor window: the summary, made when first opened and
// gone when closed, and the drive report.
class InfoWindows {
  public:
    explicit InfoWindows(monitor::Form1& form) : form_(form) {}
    ~InfoWindows();
    InfoWindows(const InfoWindows&) = delete;
    InfoWindows& operator=(const InfoWindows&) = delete;

    // Opens the summary; one that is open already is brought to the front instead.
    void showInfo();
    void showDriveReport(const QString& root);
    Form5* summary() const { return form5_.get(); }

  private:
    monitor::Form1& form_;
    std::unique_ptr<Form5> form5_;
};

} // namespace info
