#pragma once

#include "platform/settingsstore.h"

#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

namespace reminders {

// "YYYYMMDDhhmm": the reminder's local date and minute.
QString reminderKey(int year, int month, int day, int hour, int minute);
QString nowReminderKey(const QDateTime& now);
// The key as a number, so that comparing numbers compares moments; 0 for anything but 12 digits.
qint64 keyValue(const QString& key);
bool isReminderKey(const QString& key);

// The value is a flag, "R" (repeats next year) or "N", followed by the description.
bool repeats(const QString& value);
QString descriptionOf(const QString& value);

// A description as the list shows it: one line, since control characters would break the
// list's fixed columns; each becomes a blank.
QString oneLine(QString text);

// "12-24-1999  PM 02:05  Buy tickets" and back.
QString reminderLine(const QString& key, const QString& value);
struct ParsedLine {
    QString key;
    QString description;
};
ParsedLine parseReminderLine(const QString& line);

// The reminders both programs share. Each call reads or changes the stored file as it is now,
// so a change made by the other program is never lost or brought back.
class ReminderStore {
  public:
    explicit ReminderStore(platform::SettingsStore& store) : store_(store) {}
    QString readReminder(const QString& key) const;
    // Says why when the store could not be written.
    platform::WriteResult writeReminder(const QString& key, bool repeats,
                                        const QString& description) const;
    platform::WriteResult writeValue(const QString& key, const QString& value) const;
    void deleteReminder(const QString& key) const;
    // Every reminder whose key is a real key; other keys in the section are left alone.
    std::vector<std::pair<QString, QString>> listReminders() const;

    static inline const QString kApp = QStringLiteral("Quillet");
    static inline const QString kSection = QStringLiteral("Reminders");

  private:
    platform::SettingsStore& store_;
};

} // namespace reminders
