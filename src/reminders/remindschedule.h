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

} // namespace reminders
