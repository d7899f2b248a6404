/*
 * Drives the reminders window and the form's timed check on a machine whose clock, store and
 * message boxes the tests set and read. Reminders go straight into the store under a twelve-digit
 * key of year, month, day, hour and minute; the value is N, or R for one that repeats yearly,
 * followed by the text. The tests then press the window's own buttons or run the check, and look
 * at the store, the list, the page or the recorded messages. The clock must be set before a check,
 * and an answer before the click that asks for it.
 */
#include "monitor.h"
#include "reminders/reminderswindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using reminders::RemindersWindow;

namespace {

// Adds to Monitor the shortcuts these tests share. A new one is made for each case, so that no
// clock, store or window carries over from the case before.
struct Reminders : Monitor {
    void at(int h, int m) { machine.clock.time = QDateTime(QDate(2026, 12, 13), QTime(h, m)); }
    // Writes past the window, as another program sharing the store would, and replaces what the
    // key held. The write itself is expected to succeed, so a test makes the store read-only only
    // after its last call of this.
    void store(const char* key, const char* value) {
        EXPECT_TRUE(machine.store.write("Quillet", "Reminders", key, value));
    }
    QString stored(const char* key) { return machine.store.read("Quillet", "Reminders", key, ""); }
    // The store's counter runs on through the whole test, so the difference around one call tells
    // whether that check searched: 1 if it did, 0 if it was skipped.
    int searchesAfterCheck(int interval) {
        const int before = machine.store.lists;
        form.checkReminders(interval);
        return machine.store.lists - before;
    }
    // Asks the form afresh each time, because a closed window is replaced by another and a kept
    // reference would dangle. The call itself brings a window into being if there is none, so
    // tests that ask whether one exists use hasRemindWindow() instead.
    RemindersWindow& w() { return form.remindWindow(); }
    QStringList lines() {
        QStringList out;
        for (int i = 0; i < w().reminderList->count(); ++i)
            out << w().reminderList->item(i)->text();
        return out;
    }
    // Takes the check's way to the due page. The key must be past due on the machine's clock and
    // come first in the list, since the button acts on the current line and the due list starts
    // with its first line current.
    void openDue(const char* key, const char* value) {
        store(key, value);
        w().showDueReminders(RemindersWindow::Asker::Check);
        w().actionButton->click();
    }
};

} // namespace

TEST(ReminderCheck, SearchesOncePerSlotOfTheInterval) {
    struct Step {
        int h, m, searches;
    };
    // Slots are counted from the full hour and not from the first check: after the search at 10:07
    // the next comes at 10:15, not 10:22, and 10:20 still belongs to the slot that 10:15 has used.
    const Step fifteen[] = {{10, 7, 1}, // the first check searches at once
                            {10, 7, 0},  {10, 15, 1}, {10, 15, 0}, {10, 20, 0},
                            {10, 30, 1}, {10, 45, 1}, {11, 0, 1}};
    // One reminder stays past due, so every search has something to find.
    Reminders r;
    r.store("202612130900", "Npast");
    for (const Step& s : fifteen) {
        r.at(s.h, s.m);
        EXPECT_EQ(r.searchesAfterCheck(15), s.searches) << s.h << ":" << s.m;
    }
    // With sixty minutes a slot starts on the hour: 11:00 searches although only 53 minutes have
    // passed since 10:07, and 11:30 does not.
    const Step hourly[] = {{10, 7, 1}, {11, 0, 1}, {11, 0, 0}, {11, 30, 0}, {12, 0, 1}};
    Reminders h;
    h.store("202612130900", "Npast");
    for (const Step& s : hourly) {
        h.at(s.h, s.m);
        EXPECT_EQ(h.searchesAfterCheck(60), s.searches) << s.h << ":" << s.m;
    }
}

TEST(ReminderCheck, AStoreUnchangedWithNothingDueIsNotSearchedAgain) {
    Reminders r;
    r.store("202612131100", "Nlater");
    r.at(10, 0);
    EXPECT_EQ(r.searchesAfterCheck(5), 1);
    // 10:05 opens a new slot, so the timetable alone would allow a search. It is left out because
    // the one at 10:00 found nothing due and the store has not changed since.
    r.at(10, 5);
    EXPECT_EQ(r.searchesAfterCheck(5), 0);
    EXPECT_FALSE(r.w().isVisible());
    // A reminder is due in its own minute, not the one after: the 11:00 one is listed at 11:00.
    r.at(11, 0);
    EXPECT_EQ(r.searchesAfterCheck(5), 1);
    EXPECT_EQ(r.lines(), QStringList{"12-13-2026  AM 11:00  later"});

    // The other program adds one that is already due: the next slot finds it.
    Reminders other;
    other.store("202612131100", "Nlater");
    other.at(10, 0);
    EXPECT_EQ(other.searchesAfterCheck(5), 1);
    // Written after the search at 10:00, so what that search learned (nothing before 11:00) no
    // longer holds. The change to the store has to bring the next search about.
    other.store("202612130930", "Nmissed");
    other.at(10, 5);
    EXPECT_EQ(other.searchesAfterCheck(5), 1);
    EXPECT_EQ(other.lines(), QStringList{"12-13-2026  AM 09:30  missed"});
}

TEST(ReminderCheck, TheWindowInUseBlocksTheCheck) {
    Reminders r;
    r.at(10, 0);
    r.w().showDueReminders(RemindersWindow::Asker::User); // the user opened it: nothing found
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.searchesAfterCheck(5), 0);
    r.w().hide();
    // The blocked check did not use up its slot: the clock still stands at 10:00, and once the
    // window is hidden the search is made up for.
    EXPECT_EQ(r.searchesAfterCheck(5), 1);
}

TEST(ReminderCheck, ADueReminderShowsTheWindowThroughTheTick) {
    Reminders r;
    r.store("202612131015", "Nstand-up");
    // One minute ahead of the clock, so it must stay out of the list below.
    r.store("202612131016", "Nnot yet");
    r.at(10, 15);
    // Goes through the settings and the tick rather than calling checkReminders directly, so the
    // way from the interval setting to the visible window is covered as well.
    r.form.editSettings([&](monitor::MonitorSettings& s) { s.remindMinutes = 5; });
    r.form.monitorTick();
    ASSERT_TRUE(seam(r.form).hasRemindWindow());
    EXPECT_TRUE(seam(r.form).hasRemindWindow());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.lines(), QStringList{"12-13-2026  AM 10:15  stand-up"});
    EXPECT_EQ(r.w().pages[RemindersWindow::ListPage]->title(), "Past Due Reminder Found");
    EXPECT_TRUE(r.w().showsFoundReminders());
    r.w().close();
    // Closing makes the form let go of its window at once. This must be asked through the seam, as
    // w() would make another window and hide the difference.
    EXPECT_FALSE(seam(r.form).hasRemindWindow());
}

TEST(Reminders, AHiddenWindowKeepsWhatTheUserAskedForAClosedOneStartsAnew) {
    const struct {
        const char* how;
        std::function<void(Reminders&)> leave;
        bool kept;
    } cases[] = {
        {"Done hides it", [](Reminders& r) { r.w().doneButton->click(); }, true},
        {"closed", [](Reminders& r) { r.w().close(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Reminders r;
        r.at(10, 0);
        r.w().showDueReminders(RemindersWindow::Asker::User); // it stays open until closed
        // A QPointer turns null when its object is destroyed, so the test can tell a window that
        // is merely hidden from one that is gone.
        const QPointer<RemindersWindow> first = &r.w();
        c.leave(r);
        // Has to come before the deferred deletions are sent below: until then even the closed
        // window still exists and can be asked.
        EXPECT_FALSE(first->isVisible());
        EXPECT_EQ(seam(r.form).hasRemindWindow(), c.kept);
        // No event loop runs in a test, so deletions put off with deleteLater are delivered by
        // hand here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(first.isNull(), !c.kept);

        // The check finds one due; its list's Cancel hides only a window the check opened.
        r.store("202612130900", "Npast");
        r.form.checkReminders(5);
        ASSERT_TRUE(r.w().isVisible());
        // After "Done" the check shows the same window again. After closing, first is null and
        // cannot equal the address of the new one.
        EXPECT_EQ(&r.w() == first.data(), c.kept);
        r.w().listCancelButton->click();
        EXPECT_EQ(r.w().isVisible(), c.kept);
    }
}

TEST(Reminders, AMinimisedWindowComesBackWhenAskedForOrDue) {
    Reminders r;
    // The store is still empty here, so the user's request has to bring the window back even
    // though there is nothing to list. The second half covers the check, which is given a reminder
    // that is due.
    r.w().showDueReminders(RemindersWindow::Asker::User);
    r.w().showMinimized();
    r.w().showDueReminders(RemindersWindow::Asker::User); // the tray's or the features' command
    EXPECT_FALSE(r.w().isMinimized());
    EXPECT_TRUE(r.w().isVisible());

    r.w().showMinimized();
    r.at(12, 0);
    r.store("202612131100", "NPast due");
    r.w().showDueReminders(RemindersWindow::Asker::Check); // the check finds one due
    EXPECT_FALSE(r.w().isMinimized());
}

TEST(Reminders, ListOrderRunsByMonthDayYearThenAmBeforePm) {
    Reminders r;
    r.store("202001011200", "Nnoon");
    r.store("202001012300", "Neleven pm");
    r.store("202001010000", "Nmidnight");
    r.store("202001010900", "Nnine");
    r.store("201901020900", "Nnext day");
    // The lines sort as the text they show, not by time. Noon reads "PM 12:00" and so follows
    // 23:00, which reads "PM 11:00"; midnight reads "AM 00:00" and leads its day; January 2 of
    // 2019 comes after January 1 of 2020, because the year stands behind month and day.
    r.w().listAllReminders();
    EXPECT_EQ(r.lines(),
              (QStringList{"01-01-2020  AM 00:00  midnight", "01-01-2020  AM 09:00  nine",
                           "01-01-2020  PM 11:00  eleven pm", "01-01-2020  PM 12:00  noon",
                           "01-02-2019  AM 09:00  next day"}));
}

TEST(Reminders, ThousandsOfRemindersFillTheListInOneStepAndInListOrder) {
    Reminders r;
    r.at(12, 0);
    for (int i = 0; i < 3000; ++i) {
        // Spreads the keys over 1998 to 2037, with days from 1 to 28 so that each date exists in
        // its month. For i = 5 this gives year 2003, month 1 + 35 % 12 = 12, day 1 + 55 % 28 = 28
        // and time 05:05, the key 200312280505.
        const QString key =
            reminders::reminderKey(1998 + i % 40, 1 + i * 7 % 12, 1 + i * 11 % 28, i % 24, i % 60);
        const QString value = QLatin1String(i % 2 ? "NItem " : "Nitem ") + QString::number(i);
        EXPECT_TRUE(r.machine.store.write("Quillet", "Reminders", key, value));
    }
    // Asked of the store and not taken as 3000: the remainders above come round again after 840
    // steps, and a later write to the same key replaces the earlier one.
    const auto stored = r.machine.store.listSection("Quillet", "Reminders").size();
    const auto inListOrder = [](const QStringList& lines) {
        return std::is_sorted(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    };
    // Each insertion of a line into a long list moves the ones after it: one step for all.
    QSignalSpy inserted(r.w().reminderList->model(), &QAbstractItemModel::rowsInserted);
    r.w().seeButton->click();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(r.lines().size(), stored);
    EXPECT_TRUE(inListOrder(r.lines()));

    inserted.clear();
    r.w().checkButton->click(); // the due ones: those up to 2026
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_GT(r.lines().size(), 0);
    // The clock stands in December 2026 while the keys run on to 2037, so some reminders must be
    // left out of the due list.
    EXPECT_LT(r.lines().size(), stored);
    EXPECT_TRUE(inListOrder(r.lines()));
    // The due list makes its first line current without a click, unlike the list of all reminders,
    // where the user has to pick one.
    EXPECT_EQ(r.w().reminderList->currentRow(), 0);
}

TEST(Reminders, FinishingARepeatingReminderCopiesItToNextYear) {
    Reminders r;
    // Makes the reminder of December 2025 past due but not those of December 2026, so after it is
    // finished the window has nothing more to show and returns to its main page.
    r.at(15, 0);
    r.store("202512241405", "Ritem");
    r.store("202612241405", "Ntaken"); // the same minute next year is taken
    r.store("202612241400", "Ntaken too");
    r.openDue("202512241405", "RBuy tickets");
    EXPECT_EQ(r.w().page(), RemindersWindow::DuePage);
    EXPECT_EQ(r.w().dateLabel->text(), "12-24-2025 02:05 PM");
    r.w().finishedButton->click();
    EXPECT_EQ(r.stored("202512241405"), "");
    // If the same minute is taken, the search for a free one starts at the top of that hour: 14:05
    // and 14:00 are occupied, so the copy lands on 14:01.
    EXPECT_EQ(r.stored("202612241401"), "RBuy tickets");
    ASSERT_FALSE(r.machine.dialogs.shown.empty());
    const auto& m = r.machine.dialogs.shown.back();
    EXPECT_EQ(m.title, "Recurring Reminder");
    EXPECT_EQ(m.text, "12-24-2025 02:05 PM\r\n\r\nBuy tickets\r\n\r\nCopied to Next Year");
    EXPECT_EQ(r.w().page(), RemindersWindow::MainPage); // nothing else is due
}

TEST(Reminders, WhenEveryMinuteIsTakenTheCopyIsReportedAndSkipped) {
    Reminders r;
    // Occupies 14:00 to 14:59 of the same day next year; arg() pads the minute to two digits, so 7
    // gives the key 202612241407. The copy may move within its hour but not out of it, so one full
    // hour is enough to block it.
    for (int m = 0; m < 60; ++m)
        r.store(QStringLiteral("2026122414%1").arg(m, 2, 10, QChar('0')).toLatin1(), "Nbusy");
    r.openDue("202512241405", "Rparty");
    r.w().finishedButton->click();
    EXPECT_EQ(r.machine.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.machine.dialogs.shown[0].title, "Recurring Reminder Error");
    EXPECT_TRUE(r.machine.dialogs.shown[0].text.endsWith(
        "Unable to copy to Next Year!\r\nAll similar times occupied\r\nReenter It Manually"));
    // The finished reminder goes although no copy was made. The message has given its text and
    // told the user to enter it again.
    EXPECT_EQ(r.stored("202512241405"), "");
}

TEST(Reminders, AStoreThatCannotBeWrittenLosesNoReminder) {
    Reminders edited;
    edited.store("202701010900", "Nold time");
    edited.w().seeButton->click();
    edited.w().reminderList->setCurrentRow(0);
    edited.w().actionButton->click();
    edited.w().descriptionBox->setText("new text");
    edited.machine.store.readOnly = true;
    edited.machine.dialogs.answers = {platform::mb::Answer::Yes}; // it finds its own key
    edited.w().enterButton->click();
    // Two messages: the question about replacing the entry's own key, answered with Yes, and then
    // the failed write.
    ASSERT_EQ(edited.machine.dialogs.shown.size(), 2u);
    EXPECT_EQ(edited.machine.dialogs.shown[1].text,
              "Unable to save the reminder: No space left on device");
    EXPECT_EQ(edited.stored("202701010900"), "Nold time");
    EXPECT_EQ(edited.w().page(), RemindersWindow::EditorPage); // the entry is there to try again

    Reminders due;
    due.at(15, 0);
    due.openDue("202512241405", "RBuy tickets");
    due.machine.store.readOnly = true;
    due.machine.store.failure = "Permission denied";
    due.w().finishedButton->click();
    // Neither the copy nor the removal can be written, and the original must outlast both. If it
    // went first, a failure in between would lose the reminder.
    EXPECT_EQ(due.stored("202512241405"), "RBuy tickets");
    ASSERT_FALSE(due.machine.dialogs.shown.empty());
    EXPECT_EQ(due.machine.dialogs.shown.back().text,
              "Unable to save the reminder: Permission denied");
}

TEST(Reminders, ARepeatingReminderOfTheLastYearIsKeptNotCopied) {
    // Both buttons are tried because sleeping copies a repeating reminder to next year just as
    // finishing does.
    for (const bool sleep : {false, true}) {
        SCOPED_TRACE(sleep ? "sleep" : "finished");
        Reminders r;
        r.machine.clock.time = QDateTime(QDate(9999, 12, 24), QTime(15, 0));
        r.openDue("999912241405", "Rlast party");
        (sleep ? r.w().sleepButton : r.w().finishedButton)->click();
        // Unlike the case of the full hour, where the finished reminder is removed, here it stays
        // in the store.
        EXPECT_EQ(r.stored("999912241405"), "Rlast party");
        // The year after 9999 has five digits and would give a key of thirteen characters, which
        // no longer splits into its fields by position. No such key may have been written.
        for (const auto& [key, value] : r.machine.store.listSection("Quillet", "Reminders"))
            EXPECT_EQ(key.size(), 12) << key.toStdString();
        ASSERT_EQ(r.machine.dialogs.shown.size(), 1u);
        EXPECT_EQ(r.machine.dialogs.shown[0].title, "Recurring Reminder Error");
        EXPECT_TRUE(r.machine.dialogs.shown[0].text.startsWith(
            "12-24-9999 02:05 PM\r\n\r\nlast party\r\n\r\nUnable to copy to Next Year!"));
    }
}

TEST(Reminders, SleepingOpensTheReminderInTheEditorAndKeepsItUntilItIsEnteredAgain) {
    Reminders r;
    r.openDue("202612130905", "Ncall back");
    r.w().sleepButton->click();
    EXPECT_EQ(r.w().page(), RemindersWindow::EditorPage);
    EXPECT_EQ(r.w().pages[RemindersWindow::EditorPage]->title(), "Add Reminder");
    EXPECT_EQ(r.w().descriptionBox->text(), "call back");
    EXPECT_TRUE(r.w().repeatNo->isChecked());
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Hour]->text(), "09 A");
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Minute]->text(), "05");
    // Until the editor writes it again, the program may end at any moment.
    EXPECT_EQ(r.stored("202612130905"), "Ncall back");
    // Moves the reminder from 09:05 to 11:05. The new key is free, so no question is asked, and
    // entering has to remove the old key as well as write the new one.
    r.w().fieldBars[RemindersWindow::Hour]->setValue(11);
    r.w().enterButton->click();
    EXPECT_TRUE(r.machine.dialogs.shown.empty());
    EXPECT_EQ(r.stored("202612131105"), "Ncall back");
    EXPECT_EQ(r.stored("202612130905"), "");

    // Entered again at the same time, it takes its own place without a question.
    Reminders same;
    same.openDue("202612130905", "Ncall back");
    same.w().sleepButton->click();
    same.w().descriptionBox->setText("call back at once");
    same.w().enterButton->click();
    // An entry opened from the list of all reminders does ask when it meets its own key; one put
    // to sleep must not, since the user never chose to edit an existing reminder.
    EXPECT_TRUE(same.machine.dialogs.shown.empty());
    EXPECT_EQ(same.stored("202612130905"), "Ncall back at once");
    EXPECT_EQ(same.w().page(), RemindersWindow::MainPage);
}

TEST(Reminders, ASleptReminderLeftInTheEditorStaysDue) {
    // Ways to leave the editor without pressing Enter. As sleeping itself removes nothing, each of
    // them has to leave the reminder in the store and due.
    const struct {
        const char* how;
        std::function<void(Reminders&)> leave;
    } cases[] = {
        {"editor's Cancel", [](Reminders& r) { r.w().editorCancelButton->click(); }},
        {"window closed", [](Reminders& r) { r.w().close(); }},
        {"reminder checking off", [](Reminders& r) { r.form.closeRemindWindow(); }},
        {"another reminder added", [](Reminders& r) { r.w().addButton->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Reminders r;
        r.openDue("202612130905", "Ncall back");
        r.w().sleepButton->click();
        c.leave(r);
        EXPECT_EQ(r.stored("202612130905"), "Ncall back");
        QCoreApplication::processEvents(); // a closed window goes
        // Fetches the window from the form again, because the one used above may have been closed.
        // The next check must list the reminder as if it had never been put to sleep.
        r.form.remindWindow().showDueReminders(RemindersWindow::Asker::Check);
        EXPECT_EQ(r.lines(), QStringList{"12-13-2026  AM 09:05  call back"});
    }
}

TEST(Reminders, ARepeatingReminderSleptTwiceIsCopiedToNextYearOnce) {
    Reminders r;
    r.at(15, 0);
    // Takes the same minute next year, so the copy made by sleeping goes to 14:00. Finishing later
    // must recognise that copy under its shifted time; by looking at 14:05 alone it would take the
    // next free minute, 14:01, for a second one.
    r.store("202612241405", "Nsomething else");
    r.openDue("202512241405", "RBuy tickets");
    r.w().sleepButton->click();
    r.w().editorCancelButton->click();
    r.openDue("202512241405", "RBuy tickets");
    r.w().finishedButton->click();
    EXPECT_EQ(r.stored("202512241405"), "");
    EXPECT_EQ(r.stored("202612241405"), "Nsomething else");
    EXPECT_EQ(r.stored("202612241400"), "RBuy tickets");
    // The unrelated reminder and the single copy; the original is gone.
    EXPECT_EQ(r.machine.store.listSection("Quillet", "Reminders").size(), 2);
    // One message from sleeping and one from finishing: the second reports the copy as well,
    // though it was already there.
    ASSERT_EQ(r.machine.dialogs.shown.size(), 2u);
    for (const auto& shown : r.machine.dialogs.shown) {
        EXPECT_EQ(shown.title, "Recurring Reminder");
        EXPECT_TRUE(shown.text.endsWith("Copied to Next Year"));
    }
}

TEST(Reminders, CancelOnTheDuePageChangesNothing) {
    Reminders r;
    r.openDue("202612130905", "Nstay");
    // Counted only now, because openDue() writes to the store itself. From here on Cancel must not
    // write at all, not even the same value again.
    const int writes = r.machine.store.writes;
    r.w().dueCancelButton->click();
    EXPECT_EQ(r.stored("202612130905"), "Nstay");
    EXPECT_EQ(r.machine.store.writes, writes);
    EXPECT_FALSE(r.w().holdsDueReminder());
}

TEST(Reminders, ADuplicateAsksBeforeReplacing) {
    Reminders r;
    r.at(9, 10);
    r.store("202612131000", "Nold text");
    r.w().addButton->click();
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Hour]->text(), "10 A"); // the next hour
    // The proposed hour is already 10, so minute 0 completes the key 202612131000 and makes the
    // entry collide with the stored one.
    r.w().fieldBars[RemindersWindow::Minute]->setValue(0);
    r.w().descriptionBox->setText("new text");
    r.machine.dialogs.answers = {platform::mb::Answer::No};
    r.w().enterButton->click();
    ASSERT_EQ(r.machine.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.machine.dialogs.shown[0].title, "Duplicate Reminder");
    // DefaultButton2 puts the default on No, so a hasty Return does not replace the old reminder.
    EXPECT_EQ(r.machine.dialogs.shown[0].style,
              platform::mb::Style::YesNo | platform::mb::Style::DefaultButton2);
    EXPECT_EQ(r.machine.dialogs.shown[0].text,
              "A Reminder for That Exact Date and Time already Exists\r\n(Only 1 Reminder Can "
              "Exist for Each Exact Date and Time)\r\n\r\nDo you Want to Replace:\r\nold "
              "text\r\n\r\nWith:\r\nnew text");
    EXPECT_EQ(r.stored("202612131000"), "Nold text");
    // No leads back to the editor with the entry intact, so the second Enter below can ask again
    // without anything being typed anew.
    EXPECT_EQ(r.w().page(), RemindersWindow::EditorPage);
    r.machine.dialogs.answers = {platform::mb::Answer::Yes};
    r.w().enterButton->click();
    EXPECT_EQ(r.stored("202612131000"), "Nnew text");
}

TEST(Reminders, AReminderOutsideTheEditorRangesIsEnteredAtItsOwnTime) {
    Reminders r;
    // Minute 57 lies off the steps of five that an arrow key takes on the minute bar. Opening and
    // entering the reminder unchanged must neither round nor clamp it, or the reminder would move
    // to another key.
    r.store("203107040557", "Rfireworks");
    r.w().seeButton->click();
    r.w().reminderList->setCurrentRow(0);
    r.w().actionButton->click();
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Year]->text(), "2031");
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Minute]->text(), "57");
    EXPECT_TRUE(r.w().repeatYes->isChecked());
    r.machine.dialogs.answers = {platform::mb::Answer::Yes}; // it finds its own key
    r.w().enterButton->click();
    EXPECT_EQ(r.stored("203107040557"), "Rfireworks");
    EXPECT_EQ(r.machine.store.listSection("Quillet", "Reminders").size(), 1);
}

TEST(Reminders, ControlCharactersShownAsBlanksAreStoredAsTheyWere) {
    const QString stored = QStringLiteral("Nline\tone") + QChar(1) + QStringLiteral("end");
    // Opens the stored reminder from the list of all reminders. The row must be set first, because
    // that list starts with nothing selected and the button would only show a message.
    const auto openEditor = [](Reminders& r, const QString& value) {
        // The byte array made by toUtf8() lives until the end of this statement, so the pointer is
        // good for the whole call.
        r.store("202701010900", value.toUtf8().constData());
        r.w().seeButton->click();
        r.w().reminderList->setCurrentRow(0);
        r.w().actionButton->click();
    };
    Reminders kept;
    openEditor(kept, stored);
    EXPECT_EQ(kept.w().descriptionBox->text(), "line one end");
    kept.machine.dialogs.answers = {platform::mb::Answer::Yes}; // it finds its own key
    kept.w().enterButton->click();
    // The box holds blanks where the tab and the character 1 were. Entering an unchanged text must
    // therefore write the stored value back and not what the box shows.
    EXPECT_EQ(kept.stored("202701010900"), stored);

    // Put to sleep, it is entered again as it was too.
    Reminders slept;
    slept.store("202612130905", stored.toUtf8().constData());
    slept.w().showDueReminders(RemindersWindow::Asker::Check);
    slept.w().actionButton->click();
    slept.w().sleepButton->click();
    EXPECT_EQ(slept.w().descriptionBox->text(), "line one end");
    slept.w().enterButton->click();
    EXPECT_EQ(slept.stored("202612130905"), stored);

    // Nor is a stored text longer than the box can hold cut short.
    const QString longText = QStringLiteral("N") + QString(200, QChar('x'));
    Reminders cut;
    openEditor(cut, longText);
    cut.machine.dialogs.answers = {platform::mb::Answer::Yes};
    cut.w().enterButton->click();
    EXPECT_EQ(cut.stored("202701010900"), longText);

    // A text the user changes is stored as typed.
    Reminders typed;
    openEditor(typed, stored);
    QLineEdit* box = typed.w().descriptionBox;
    // Puts the cursor behind the last character and selects nothing, so the typed sign is added to
    // the text instead of replacing it.
    box->end(false);
    QTest::keyClicks(box, "!");
    typed.machine.dialogs.answers = {platform::mb::Answer::Yes};
    typed.w().enterButton->click();
    // A single typed sign makes the shown text the new value, so the tab and the character 1 now
    // become blanks in the store too.
    EXPECT_EQ(typed.stored("202701010900"), "Nline one end!");
}

TEST(Reminders, EditorHoursAndTheProposedHour) {
    // The editor writes midnight as 12 A, whereas the lines of the list write it as AM 00:00.
    const std::pair<int, const char*> hours[] = {
        {0, "12 A"}, {9, "09 A"}, {12, "12 P"}, {17, "05 P"}};
    for (const auto& [h, text] : hours)
        EXPECT_EQ(RemindersWindow::fieldText(RemindersWindow::Hour, h), text);
    Reminders r;
    r.at(23, 40);
    r.w().addButton->click();
    // The proposal is normally the next hour, 10 for a clock at 9:10. At 23:40 it stays at 23,
    // because going round to 0 without changing the date would propose a time long past.
    EXPECT_EQ(r.w().fieldBars[RemindersWindow::Hour]->value(), 23);
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Year]->text(), "2026");
}

TEST(Reminders, OnNewYearsEveTheEditorReachesNewYearsMorningAndTenYearsAhead) {
    Reminders r;
    r.machine.clock.time = QDateTime(QDate(2026, 12, 31), QTime(23, 40));
    r.w().addButton->click();
    // A click on a field's left or right arrow, or a key on it.
    const auto arrow = [&r](RemindersWindow::Field f, bool right) {
        QScrollBar* bar = r.w().fieldBars[f];
        // Two or three pixels from the end and at half height, the click falls on the bar's arrow
        // and not on its groove, which would move by a page.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          QPoint(right ? bar->width() - 3 : 2, bar->height() / 2));
        return r.w().fieldBoxes[f]->text();
    };
    const auto key = [&r](RemindersWindow::Field f, Qt::Key k) {
        QTest::keyClick(r.w().fieldBars[f], k);
        return r.w().fieldBoxes[f]->text();
    };
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Year]->text(), "2026");
    EXPECT_EQ(arrow(RemindersWindow::Year, true), "2027");
    EXPECT_EQ(arrow(RemindersWindow::Month, false), "11");
    EXPECT_EQ(key(RemindersWindow::Month, Qt::Key_Home), "01");
    EXPECT_EQ(key(RemindersWindow::Day, Qt::Key_Home), "01");
    EXPECT_EQ(key(RemindersWindow::Hour, Qt::Key_Home), "12 A");
    // No key was needed here: the editor proposes minute 00 even though the clock says 23:40.
    EXPECT_EQ(r.w().fieldBoxes[RemindersWindow::Minute]->text(), "00");
    QTest::keyClicks(r.w().descriptionBox, "Happy New Year");
    r.w().enterButton->click();
    EXPECT_EQ(r.stored("202701010000"), "NHappy New Year");

    r.w().addButton->click();
    // The bar reaches ten years past the clock's year, 2026 + 10 = 2036.
    EXPECT_EQ(key(RemindersWindow::Year, Qt::Key_End), "2036");
    EXPECT_EQ(key(RemindersWindow::Year, Qt::Key_Home), "1997");
}

TEST(Reminders, OnAFocusedWindowDeleteAndEditActOnlyOnASelectedLine) {
    Reminders r;
    r.store("202701010900", "Nfirst");
    r.store("202701020900", "Nsecond");
    r.w().showDueReminders(RemindersWindow::Asker::User);
    // Offscreen windows get focus only when activated.
    r.w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.w()));

    for (QPushButton* opener : {r.w().deleteButton, r.w().seeButton}) {
        SCOPED_TRACE(opener->text().toStdString());
        // Empties the record, so that the count and the first entry checked below belong to this
        // round.
        r.machine.dialogs.shown.clear();
        QTest::mouseClick(opener, Qt::LeftButton);
        ASSERT_EQ(r.w().page(), RemindersWindow::ListPage);
        // The list took the focus, which made its first line current but picked none.
        ASSERT_TRUE(r.w().reminderList->hasFocus());
        QTest::mouseClick(r.w().actionButton, Qt::LeftButton);
        ASSERT_EQ(r.machine.dialogs.shown.size(), 1u);
        EXPECT_EQ(r.machine.dialogs.shown[0].title, "Nothing Selected");
        EXPECT_EQ(r.machine.dialogs.shown[0].text, "You Need to Select an Item from the List");
        EXPECT_EQ(r.machine.dialogs.shown[0].buttons, std::vector{platform::mb::Answer::Ok});
        EXPECT_EQ(r.w().page(), RemindersWindow::ListPage);
        EXPECT_EQ(r.lines().size(), 2);
        // The refused click must not have opened the line that merely has the focus: no key is
        // being edited, and below both reminders are still stored.
        EXPECT_EQ(r.w().editedKey(), "");
        EXPECT_EQ(r.stored("202701010900"), "Nfirst");
        EXPECT_EQ(r.stored("202701020900"), "Nsecond");
        QTest::mouseClick(r.w().listCancelButton, Qt::LeftButton);
    }

    // The line the user clicks is the one deleted.
    QTest::mouseClick(r.w().deleteButton, Qt::LeftButton);
    QListWidget* list = r.w().reminderList;
    // The list takes mouse clicks in its viewport, and visualItemRect() counts in the viewport's
    // pixels as well. Item 1 is the second line, the one of January 2.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QTest::mouseClick(r.w().actionButton, Qt::LeftButton);
    EXPECT_EQ(r.stored("202701010900"), "Nfirst");
    EXPECT_EQ(r.stored("202701020900"), "");
    EXPECT_EQ(r.w().page(), RemindersWindow::MainPage);
}

TEST(Reminders, DeletingAndCancellingTheList) {
    Reminders r;
    r.store("202701010900", "Ngone");
    r.w().deleteButton->click();
    r.w().actionButton->click(); // nothing selected yet
    EXPECT_EQ(r.machine.dialogs.shown.back().title, "Nothing Selected");
    r.w().reminderList->setCurrentRow(0);
    r.w().actionButton->click();
    EXPECT_EQ(r.stored("202701010900"), "");
    EXPECT_EQ(r.w().page(), RemindersWindow::MainPage);
    // Still the one message from the click without a selection: the deletion neither asks nor
    // reports.
    EXPECT_EQ(r.machine.dialogs.shown.size(), 1u);

    // Shown by the automatic check, the window hides on the list's Cancel.
    r.store("202001010900", "Nold");
    r.w().showDueReminders(RemindersWindow::Asker::Check);
    r.w().listCancelButton->click();
    EXPECT_FALSE(r.w().isVisible());
    // Asking for the window as the user changes whose it is: the same Cancel that hid it above now
    // has to leave it open.
    r.w().showDueReminders(RemindersWindow::Asker::User);
    r.w().seeButton->click();
    r.w().listCancelButton->click();
    EXPECT_TRUE(r.w().isVisible());
}

TEST(Reminders, AReminderIsMadeWithTheKeyboardAlone) {
    Reminders r;
    r.at(10, 0);
    r.w().showDueReminders(RemindersWindow::Asker::User);
    r.w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.w()));
    // Sends the key to whatever has the focus at that moment, so each step also checks the tab
    // order; one stop too many would change the wrong field.
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    const auto box = [&r](RemindersWindow::Field f) { return r.w().fieldBoxes[f]->text(); };

    ASSERT_EQ(QApplication::focusWidget(), r.w().addButton);
    key(Qt::Key_Return);
    ASSERT_EQ(r.w().page(), RemindersWindow::EditorPage);
    // The bars take the focus in turn, and their boxes show what the keys make of them.
    ASSERT_EQ(QApplication::focusWidget(), r.w().fieldBars[RemindersWindow::Month]);
    key(Qt::Key_Home);
    EXPECT_EQ(box(RemindersWindow::Month), "01");
    key(Qt::Key_Right);
    EXPECT_EQ(box(RemindersWindow::Month), "02");
    key(Qt::Key_Tab);
    key(Qt::Key_PageUp); // ten days on
    EXPECT_EQ(box(RemindersWindow::Day), "23");
    // Two steps, from the day past the year to the hour; the year keeps the proposed 2026.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_End);
    EXPECT_EQ(box(RemindersWindow::Hour), "11 P");
    key(Qt::Key_Left);
    EXPECT_EQ(box(RemindersWindow::Hour), "10 P");
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    EXPECT_EQ(box(RemindersWindow::Minute), "05");
    key(Qt::Key_Tab); // the repeat choice
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), r.w().descriptionBox);
    QTest::keyClicks(r.w().descriptionBox, "dentist");
    // Return in the description box does what the Enter button does.
    key(Qt::Key_Return);
    // Put together from the keys above: year 2026, month 02, day 13 + 10 = 23, hour 22 and minute
    // 05. The N comes from the repeat choice, which was passed over unchanged.
    EXPECT_EQ(r.stored("202602232205"), "Ndentist");
    EXPECT_EQ(r.w().page(), RemindersWindow::MainPage);
    EXPECT_EQ(QApplication::focusWidget(), r.w().addButton);
}

TEST(Reminders, EscapeLeavesEachPageAsItsCancelDoes) {
    Reminders r;
    r.at(10, 0);
    r.store("202612130900", "Npast");
    r.w().showDueReminders(RemindersWindow::Asker::User);
    r.w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.w()));
    // Each entry opens one page from the main page and names the page it must lead to.
    const std::pair<std::function<void()>, RemindersWindow::Page> pages[] = {
        {[&r] { r.w().addButton->click(); }, RemindersWindow::EditorPage},
        {[&r] { r.w().seeButton->click(); }, RemindersWindow::ListPage},
        {[&r] { r.openDue("202612130900", "Npast"); }, RemindersWindow::DuePage},
    };
    for (const auto& [open, page] : pages) {
        open();
        ASSERT_EQ(r.w().page(), page);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(r.w().page(), RemindersWindow::MainPage) << page;
        // The due page was reached by way of the check, but the user had opened the window before,
        // so Escape there must not hide it either.
        EXPECT_TRUE(r.w().isVisible());
    }
    // Leaving the due page by Escape counts as Cancel, not as finishing, so the reminder is still
    // stored.
    EXPECT_EQ(r.stored("202612130900"), "Npast");
    // On the main page it is "Done": the window hides and keeps what it holds.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(r.w().isVisible());
}
