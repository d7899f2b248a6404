#include "monitor/monitorwindow.h"
#include "reminders/reminderstore.h"
#include "reminders/reminderswindow.h"

#include <QTimer>

namespace monitor {

reminders::RemindersWindow& MonitorWindow::remindWindow() {
    if (remindersWindow_ == nullptr) {
        remindersWindow_ = std::make_unique<reminders::RemindersWindow>(platform_);
        addHelpKey(*remindersWindow_, QStringLiteral("reminders"));
        // A closed window is gone with its state; the next use makes a new one. It is
        // deleted once its close event is over, or with this window.
        remindersWindow_->onClose = [this] {
            closedRemindersWindow_ = std::move(remindersWindow_);
            QTimer::singleShot(0, this, [this] { closedRemindersWindow_.reset(); });
        };
    }
    return *remindersWindow_;
}

void MonitorWindow::closeRemindWindow() {
    remindersWindow_.reset();
}

void MonitorWindow::checkReminders(int intervalMinutes) {
    // The user is working in the window: no search may change what it shows.
    if (remindersWindow_ != nullptr && remindersWindow_->isVisible() &&
        !remindersWindow_->showsFoundReminders())
        return;
    if (!remindSchedule_.due(platform_.clock.now().time(), intervalMinutes))
        return;
    const QString revision = platform_.store.revision(reminders::ReminderStore::kApp);
    const qint64 now = reminders::keyValue(reminders::nowReminderKey(platform_.clock.now()));
    if (dueWatch_.mayFindDue(now, revision))
        dueWatch_.walked(revision,
                         remindWindow().showDueReminders(reminders::RemindersWindow::Asker::Check));
}

} // namespace monitor
