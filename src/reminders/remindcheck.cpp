/*
 * Decides on each call of checkremindtime whether a reminder search is due, and runs it through
 * the reminder window. remindWindow creates that window on demand, and Frame2's tag stays set
 * while it exists. lastCheckHour and lastCheckMinute record the last search, so that one slot is
 * not searched twice.
 */
#include "monitor/form1.h"
#include "reminders/formremind.h"

namespace monitor {

reminders::FormRemind& Form1::remindWindow() {
    if (formremind_.isNull()) {
        formremind_ = new reminders::FormRemind(platform_);
        formremind_->setAttribute(Qt::WA_DeleteOnClose);
        Frame2->tag = QStringLiteral("remind");
        // A closed window is gone with its state; the next use makes a new one.
        formremind_->onClose = [this] {
            Frame2->tag.clear();
            // Deletion on close is deferred, so the pointer is cleared here to keep the next call
            // from reusing the closing window.
            formremind_ = nullptr;
        };
        connect(formremind_, &QObject::destroyed, this, [this] { Frame2->tag.clear(); });
    }
    return *formremind_;
}

void Form1::checkremindtime(int chremint) {
    // The user is working in the window: no search may change what it shows.
    if (!Frame2->tag.isEmpty() && !formremind_.isNull() && formremind_->isVisible() &&
        formremind_->searchMark.isEmpty())
        return;
    const QTime now = platform_.clock.now().time();
    const QString hour = QString::number(now.hour());
    const QString minute = QString::number(now.minute());
    // The first call searches at once, whatever the minute or the interval, and sets the starting
    // point for later calls.
    if (lastCheckHour.isEmpty()) {
        lastCheckHour = hour;
        lastCheckMinute = minute;
        remindWindow().dooldreminder(QString());
        return;
    }
    const int m = now.minute();
    bool slot = false;
    switch (chremint) {
    case 60:
        slot = m == 0;
        break;
    case 30:
    case 15:
    case 10:
    case 5:
        slot = m % chremint == 0;
        break;
    default:
        return;
    }
    if (!slot)
        return;
    // With 15, a search at 10:15 stores minute 15, so further calls in that minute stop here and
    // 10:30 passes. With 60 the slot minute is 0 each time, so the hour is compared instead.
    const bool searched =
        chremint == 60 ? hour.toInt() == lastCheckHour.toInt() : m == lastCheckMinute.toInt();
    if (searched)
        return;
    remindWindow().dooldreminder(QString());
    lastCheckHour = hour;
    lastCheckMinute = minute;
}

} // namespace monitor
