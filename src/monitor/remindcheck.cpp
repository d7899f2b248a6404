/*
 * Looks for due reminders on the monitor's behalf and makes the reminders window that shows them.
 * A check first gives way to a user at work in the window, then asks the schedule, then dueWatch_;
 * only when all three let it through does remindWindow() make a window, if none is there.
 */
#include "monitor/monitorwindow.h"
#include "reminders/reminderstore.h"
#include "reminders/reminderswindow.h"

namespace monitor {

reminders::RemindersWindow& MonitorWindow::remindWindow() {
    if (reminders::RemindersWindow* w = remindersWindow_.window())
        return *w;
    reminders::RemindersWindow& w = remindersWindow_.make(platform_);
    addHelpKey(w, QStringLiteral("reminders"));
    return w;
}

bool MonitorWindow::hasRemindWindow() const {
    return remindersWindow_.window() != nullptr;
}

void MonitorWindow::closeRemindWindow() {
    if (reminders::RemindersWindow* w = remindersWindow_.window())
        w->close();
}

void MonitorWindow::checkReminders(int intervalMinutes) {
    // The user is working in the window: no search may change what it shows.
    const reminders::RemindersWindow* open = remindersWindow_.window();
    if (open != nullptr && open->isVisible() && !open->showsFoundReminders())
        return;
    if (!remindSchedule_.due(platform_.clock.now().time(), intervalMinutes))
        return;
    const QString revision = platform_.store.revision(reminders::ReminderStore::kApp);
    // The revision was read before the walk, so a store change made while the reminders are being
    // shown is not recorded as already walked.
    const qint64 now = reminders::keyValue(reminders::nowReminderKey(platform_.clock.now()));
    if (dueWatch_.mayFindDue(now, revision))
        dueWatch_.walked(revision,
                         remindWindow().showDueReminders(reminders::RemindersWindow::Asker::Check));
}

} // namespace monitor
