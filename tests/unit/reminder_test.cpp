/*
 * Tests how reminders are turned into keys, values and list lines and back, and how they are kept
 * in a settings store. A key is twelve digits, year to minute, and a value is a flag letter
 * followed by the description. Most tests need only text or a fake store; the last one lets two
 * real processes write to the same settings folder.
 */
#include "fakes/fakeplatform.h"
#include "reminders/reminderstore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "linux/inisettingsstore.h"

using namespace reminders;

TEST(Reminder, LinesAndTheirKeys) {
    struct Case {
        const char* key;
        const char* value;
        const char* line;
    };
    // The key's 24-hour time becomes a 12-hour one: 1405 is shown as PM 02:05 and 1200 as PM
    // 12:00, while 0000 stays AM 00:00 instead of 12. Hours of 24 and above are shown unchanged
    // with AM, which lets the parser get the same key back.
    const Case cases[] = {
        {"200001010000", "Nnew year", "01-01-2000  AM 00:00  new year"},
        {"199806151200", "N", "06-15-1998  PM 12:00  "},
        {"199806151300", "Rlunch", "06-15-1998  PM 01:00  lunch"},
        {"199912241405", "RBuy tickets", "12-24-1999  PM 02:05  Buy tickets"},
        {"199912241159", "R", "12-24-1999  AM 11:59  "},
        {"203102290057", "Nleap?", "02-29-2031  AM 00:57  leap?"},
        // Hours no editor makes, from a hand-edited store: the line still names the key.
        {"116302240000", "r", "02-24-1163  AM 00:00  "},
        {"116302242400", "r", "02-24-1163  AM 24:00  "},
        {"202001019960", "Nodd", "01-01-2020  AM 99:60  odd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reminderLine(c.key, c.value), c.line);
        const ParsedLine back = parseReminderLine(c.line);
        EXPECT_EQ(back.key, c.key);
        EXPECT_EQ(back.description, QString(c.value).mid(1));
    }
    EXPECT_EQ(reminderKey(1999, 12, 24, 14, 5), "199912241405");
    // The seconds are cut off, not rounded: 00:07:59 still belongs to minute 0007.
    EXPECT_EQ(nowReminderKey(QDateTime(QDate(2026, 12, 13), QTime(0, 7, 59))), "202612130007");
}

TEST(Reminder, FlagsAndOddValues) {
    // Only the first character decides, in either case. An R further on is part of the
    // description.
    EXPECT_TRUE(repeats("Rx"));
    EXPECT_TRUE(repeats("r"));
    EXPECT_FALSE(repeats("Nx"));
    EXPECT_FALSE(repeats(""));
    EXPECT_FALSE(repeats("xR"));
    EXPECT_EQ(descriptionOf(""), "");
    // Control characters would break the list's columns.
    EXPECT_EQ(reminderLine("202001010900", "Na\tb\nc\x01"), "01-01-2020  AM 09:00  a b c ");
}

TEST(Reminder, OnlyTwelveDigitKeysAreReminders) {
    fakes::FakeStore store;
    ReminderStore r(store);
    EXPECT_TRUE(r.writeReminder("202001010900", true, "kept"));
    // These go straight into the store, past the checks of ReminderStore: too short, a letter at
    // the end, no digits, and thirteen digits.
    for (const char* bad : {"2020010109", "20200101090a", "x", "2020010109000"})
        EXPECT_TRUE(store.write("Quillet", "Reminders", bad, "Nstray"));
    const auto all = r.listReminders();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].second, "Rkept");
    EXPECT_EQ(keyValue("199912241405"), 199912241405);
    EXPECT_EQ(keyValue("1999122414"), 0);
    r.deleteReminder("209901010000"); // not there: nothing happens
    EXPECT_EQ(r.readReminder("209901010000"), "");
}

// Two programs adding and finishing reminders in one store at once lose and revive nothing.
TEST(Reminder, TwoProgramsChangingRemindersAtOnceKeepEveryChange) {
    QTemporaryDir dir;
    const int count = 60;
    QProcess a;
    QProcess b;
    a.start(REMINDER_WRITER, {dir.path(), "2030", QString::number(count)});
    b.start(REMINDER_WRITER, {dir.path(), "2031", QString::number(count)});
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);

    platform::IniSettingsStore store(dir.path());
    ReminderStore r(store);
    for (const char* year : {"2030", "2031"}) {
        for (int i = 0; i < count; ++i) {
            // The counter fills the hour and minute digits, so 59 gives 0059 and all 60 keys of a
            // year are real times.
            const QString key = QString(year) + QStringLiteral("0101%1").arg(i, 4, 10, QChar('0'));
            // Every third reminder was finished by its writer.
            EXPECT_EQ(r.readReminder(key).isEmpty(), i % 3 == 0) << key.toStdString();
        }
    }
    // Of 60 reminders a third is finished, which leaves 40 for each writer and 80 in all.
    EXPECT_EQ(r.listReminders().size(), 2u * (count - count / 3));
}
