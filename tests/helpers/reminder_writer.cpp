// Adds reminders to a store folder from a second process and finishes every third one again,
// for the reminders' concurrency test. Usage: reminder_writer FOLDER YEAR COUNT
#include "linux/inisettingsstore.h"
#include "reminders/reminderstore.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    platform::IniSettingsStore store(QString::fromLocal8Bit(argv[1]));
    const reminders::ReminderStore r(store);
    const QString year = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    for (int i = 0; i < count; ++i) {
        const QString key = year + QStringLiteral("0101%1").arg(i, 4, 10, QLatin1Char('0'));
        if (!r.writeReminder(key, i % 2 == 0, QStringLiteral("reminder %1").arg(i)))
            return 1;
        if (i % 3 == 0)
            r.deleteReminder(key);
    }
    return 0;
}
