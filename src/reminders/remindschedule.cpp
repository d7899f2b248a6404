/*
 * Answers whether a search is due now: at once on the first call, whatever the interval, and
 * afterwards at most once per interval slot.
 */
#include "reminders/remindschedule.h"

namespace reminders {

bool RemindSchedule::due(QTime now, int intervalMinutes) {
    const QString hour = QString::number(now.hour());
    const QString minute = QString::number(now.minute());
    if (lastHour_.isEmpty()) {
        lastHour_ = hour;
        lastMinute_ = minute;
        return true;
    }
    const int m = now.minute();
    bool slot = false;
    switch (intervalMinutes) {
    case 60:
        slot = m == 0;
        break;
    case 30:
    case 15:
    case 10:
    case 5:
        slot = m % intervalMinutes == 0;
        break;
    default:
        return false;
    }
    if (!slot)
        return false;
    // Several calls may fall in one slot: with 15, the first at 9:15 answers true and stores 15,
    // the next at 9:15 answers false.
    const bool searched =
        intervalMinutes == 60 ? hour.toInt() == lastHour_.toInt() : m == lastMinute_.toInt();
    if (searched)
        return false;
    lastHour_ = hour;
    lastMinute_ = minute;
    return true;
}

} // namespace reminders
