#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace text {

// Date and time patterns as stored and shown by the monitor: "h:mm A/P", "HH:MM", "hh:mm",
// "mm/dd/yy", "dd/mm/yy", "yyyy". Letters are case-blind; "m" after an hour means minutes,
// otherwise month. An "A/P" or "AM/PM" marker switches the hours to the 12-hour clock.
QString formatDateTime(const QDateTime& when, QStringView pattern);

} // namespace text
