#include "info/infowindows.h"

#include "info/drivereport.h"
#include "monitor/windowstyle.h"

namespace info {

void InfoWindows::showInfo() {
    if (SystemInfoWindow* summary = summary_.window()) {
        // While a list is shown the summary is hidden: the list is what comes back.
        QWidget* front = summary->detailList() != nullptr
                             ? static_cast<QWidget*>(summary->detailList())
                             : static_cast<QWidget*>(summary);
        monitor::bringBack(*front);
        return;
    }
    summary_.make(form_).load();
}

void InfoWindows::showDriveReport(const QString& root) {
    info::showDriveReport(form_.platform(), root);
}

} // namespace info
