#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace text {

// Date and time patterns as stored and shown by the monitor: "h:mm A/P", "HH:MM", "hh:mm",
// "mm/dd/yy", "dd/mm/yy", "yyyy". Letters are case-blind; "m" after an hour means minutes,
// otherwise month. An "A/P" or "AM/PM" marker switches the hours to the 12-hour clock.
QString formatDateTime(const QDateTime& when, QStringView pattern);

// formatDateTime for a caption asked for every tick: the text is made again only when the
// pattern or a field it shows changes (seconds are looked at only where the pattern has them).
class DateTimeText {
  public:
    const QString& format(const QDateTime& when, QStringView pattern);

  private:
    QString pattern_;
    bool withSeconds_ = false;
    qint64 shown_ = -1; // the local day, hour, minute and second the text shows
    QString text_;
};

} // namespace text
