#include "monitor/form1.h"
#include "reminders/formremind.h"
#include "reminders/reminderstore.h"

#include <QTimer>

namespace monitor {

reminders::FormRemind& Form1::remindWindow() {
    if (formremind_ == nullptr) {
        formremind_ = std::make_unique<reminders::FormRemind>(platform_);
        // A closed window is gone with its state; the next use makes a new one. It is
        // deleted once its close event is over, or with this window.
        formremind_->onClose = [this] {
            closedRemind_ = std::move(formremind_);
            QTimer::singleShot(0, this, [this] { closedRemind_.reset(); });
        };
    }
    return *formremind_;
}

void Form1::closeRemindWindow() {
    formremind_.reset();
}

void Form1::checkremindtime(int chremint) {
    // The user is working in the window: no search may change what it shows.
    if (formremind_ != nullptr && formremind_->isVisible() && formremind_->searchMark.isEmpty())
        return;
    if (!remindSchedule_.due(platform_.clock.now().time(), chremint))
        return;
    const QString revision = platform_.store.revision(reminders::ReminderStore::kApp);
    const qint64 now = reminders::keyValue(reminders::nowReminderKey(platform_.clock.now()));
    if (dueWatch_.mayFindDue(now, revision))
        dueWatch_.walked(revision, remindWindow().dooldreminder(QString()));
}

} // namespace monitor
