#include "info/infowindows.h"

#include "info/drivereport.h"
#include "monitor/windowstyle.h"

namespace info {

InfoWindows::~InfoWindows() = default;

void InfoWindows::showInfo() {
    if (summary_ != nullptr) {
        // While a list is shown the summary is hidden: the list is what comes back.
        QWidget* front = summary_->detailList() != nullptr
                             ? static_cast<QWidget*>(summary_->detailList())
                             : static_cast<QWidget*>(summary_.get());
        monitor::bringBack(*front);
        return;
    }
    summary_ = std::make_unique<SystemInfoWindow>(form_);
    // The window is inside its own close event: it goes once that is over.
    summary_->onClose = [this] { summary_.release()->deleteLater(); };
    summary_->load();
}

void InfoWindows::showDriveReport(const QString& root) {
    info::showDriveReport(form_.platform(), root);
}

} // namespace info
