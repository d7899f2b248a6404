#pragma once

#include <QString>
#include <QTime>

namespace reminders {

// When the automatic check searches the store: at start, then once in each slot of the
// chosen interval (minutes 0, 5, 10 … for 5), however often the monitor ticks in that minute.
class RemindSchedule {
  public:
    // Whether a search is due at this time; a due search counts as done.
    bool due(QTime now, int intervalMinutes);
    bool started() const { return !lastHour_.isEmpty(); }

  private:
    QString lastHour_;
    QString lastMinute_;
};

// Lets the automatic check skip the walk over every reminder (and the window it needs) while
// the stored reminders are as they were at the last walk and the earliest of them is ahead.
class DueWatch {
  public:
    // Whether a walk at `now` (a key value) could find a reminder due.
    bool mayFindDue(qint64 now, const QString& revision) const {
        return revision.isEmpty() || revision != revision_ || now >= earliest_;
    }
    // After a walk of the reminders stored at `revision`, whose earliest key is `earliest`.
    void walked(const QString& revision, qint64 earliest) {
        revision_ = revision;
        earliest_ = earliest;
    }

  private:
    QString revision_;
    qint64 earliest_ = 0;
};

} // namespace reminders
