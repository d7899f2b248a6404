#include "info/infowindows.h"

#include "info/drivereport.h"

namespace info {

InfoWindows::~InfoWindows() = default;

void InfoWindows::showInfo() {
    if (form5_ != nullptr) {
        QWidget* front = form5_->detailList() != nullptr
                             ? static_cast<QWidget*>(form5_->detailList())
                             : static_cast<QWidget*>(form5_.get());
        front->raise();
        front->activateWindow();
        return;
    }
    form5_ = std::make_unique<Form5>(form_);
    // The window is inside its own close event: it goes once that is over.
    form5_->onClose = [this] { form5_.release()->deleteLater(); };
    form5_->load();
}

void InfoWindows::showDriveReport(const QString& root) {
    showdiskinf(form_.platform(), root);
}

} // namespace info
