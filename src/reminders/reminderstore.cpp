/*
 * Turns a reminder's date and minute into a twelve-digit key, a key and its value into a
 * fixed-column list line, and that line back into the key. ReminderStore keeps no copy of the
 * reminders: its methods go straight to one section of the settings store. parseReminderLine cuts
 * by position, so its offsets must change together with the layout in reminderLine.
 */
#include "reminders/reminderstore.h"

#include "text/numbertext.h"

namespace reminders {

// Replaces one character by one, so a CR LF pair becomes two blanks and the length stays the same.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

QString reminderKey(int year, int month, int day, int hour, int minute) {
    return text::zeroPadded(year, 4) + text::zeroPadded(month, 2) + text::zeroPadded(day, 2) +
           text::zeroPadded(hour, 2) + text::zeroPadded(minute, 2);
}

// Seconds are dropped, so the key stays the same throughout a minute.
QString nowReminderKey(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    return reminderKey(d.year(), d.month(), d.day(), t.hour(), t.minute());
}

bool isReminderKey(const QString& key) {
    if (key.size() != 12)
        return false;
    // Compares with '0' to '9' because QChar::isDigit would also accept digits of other scripts.
    return std::all_of(key.begin(), key.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

qint64 keyValue(const QString& key) {
    return isReminderKey(key) ? key.toLongLong() : 0;
}

bool repeats(const QString& value) {
    // The empty check must come first, as value[0] needs a character; a lower-case r counts too.
    return !value.isEmpty() && value[0].toUpper() == QLatin1Char('R');
}

QString descriptionOf(const QString& value) {
    return value.mid(1);
}

QString reminderLine(const QString& key, const QString& value) {
    const int hour = key.mid(8, 2).toInt();
    QString clock;
    // An hour past the day's end comes only from a hand-edited store; shown as stored, its
    // line still names its own key (as "PM 12" a 24 would name noon's).
    if (hour < 12 || hour > 23)
        clock = QStringLiteral("AM ") + key.mid(8, 2);
    else if (hour == 12)
        clock = QStringLiteral("PM 12");
    else
        clock = QStringLiteral("PM ") + text::zeroPadded(hour - 12, 2);
    return key.mid(4, 2) + QLatin1Char('-') + key.mid(6, 2) + QLatin1Char('-') + key.left(4) +
           QStringLiteral("  ") + clock + QLatin1Char(':') + key.mid(10, 2) + QStringLiteral("  ") +
           oneLine(descriptionOf(value));
}

ParsedLine parseReminderLine(const QString& line) {
    QString hour = line.mid(15, 2);
    // PM 02 becomes 14, while PM 12 and the AM hours are kept, so midnight's AM 00 comes back as
    // 00.
    if (line.mid(12, 2) == QLatin1String("PM") && hour != QLatin1String("12"))
        hour = text::zeroPadded(hour.toInt() + 12, 2);
    return {line.mid(6, 4) + line.left(2) + line.mid(3, 2) + hour + line.mid(18, 2), line.mid(22)};
}

QString ReminderStore::readReminder(const QString& key) const {
    return store_.read(kApp, kSection, key, QString());
}

platform::WriteResult ReminderStore::writeReminder(const QString& key, bool repeat,
                                                   const QString& description) const {
    // The flag goes in front, where repeats and descriptionOf expect it.
    return writeValue(key, QLatin1String(repeat ? "R" : "N") + description);
}

platform::WriteResult ReminderStore::writeValue(const QString& key, const QString& value) const {
    return store_.write(kApp, kSection, key, value);
}

void ReminderStore::deleteReminder(const QString& key) const {
    store_.deleteKey(kApp, kSection, key);
}

std::vector<std::pair<QString, QString>> ReminderStore::listReminders() const {
    std::vector<std::pair<QString, QString>> out;
    for (const auto& [key, value] : store_.listSection(kApp, kSection)) {
        if (isReminderKey(key))
            out.emplace_back(key, value);
    }
    return out;
}

} // namespace reminders
