/*
 * Exercises the actions behind the monitor window: the run-time message, the reading of typed
 * times and dates, the two set dialogs, the stopwatch, the screen saver and logging off. A test
 * that needs a window builds its own Monitor, scripts the fakes in m.machine, calls the form and
 * then reads back what those fakes recorded. The fake clock stands at 10:15 on 12/13/2026, and the
 * expected proposals, captions and session times rest on that.
 */
#include "monitor.h"

#include <gtest/gtest.h>

TEST(Actions, RunTimeMessage) {
    // The cases sit on both sides of one hour. 59 * 60000 + 59999 ms is one millisecond short of
    // it and still reads 59 minutes, as part minutes are dropped; from 60 * 60000 on, the text
    // splits into hours and the rest, so 125 minutes give 2 and 5.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {7 * 60000, " 7 Minutes Since Windows Started"},
        {59 * 60000 + 59999, " 59 Minutes Since Windows Started"},
        {60 * 60000, "Windows has been running for\n\r 1 Hours  0 Minutes"},
        {125 * 60000, "Windows has been running for\n\r 2 Hours  5 Minutes"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(actions::runTimeText(ms), text);
    Monitor m;
    m.form.showWindowsRunTime();
    EXPECT_EQ(m.machine.dialogs.shown.back().title, "Windows Timer");
}

TEST(Actions, EnteredTimesAndDates) {
    // A default QTime is invalid and marks the entries that must be refused. With a suffix the
    // hour may not pass 12, so "13:00 pm" fails, while "12:00:30 AM" is half a minute past
    // midnight.
    const std::pair<const char*, QTime> times[] = {
        {"13:45", QTime(13, 45)},
        {"1:05 pm", QTime(13, 5)},
        {"12:00:30 AM", QTime(0, 0, 30)},
        {"09:15:07", QTime(9, 15, 7)},
        {"25:00", QTime()},
        {"13:00 pm", QTime()},
        {"noon", QTime()},
    };
    for (const auto& [text, expected] : times)
        EXPECT_EQ(actions::readTimeOfDay(text), expected) << text;
    // With 2026 passed in, the two-digit year 27 becomes 2027, and the four digits below are taken
    // as typed.
    EXPECT_EQ(actions::readDate("12/25/27", 2026), QDate(2027, 12, 25));
    EXPECT_EQ(actions::readDate("1/2/1999", 2026), QDate(1999, 1, 2));
    EXPECT_EQ(actions::readDate("02/30/27", 2026), QDate());
    EXPECT_EQ(actions::readDate("27-12-25x", 2026), QDate());
}

TEST(Actions, SetTimeAndDateDialogs) {
    Monitor m;
    // Each dialog takes the next input: the empty one counts as cancelled, the second is valid,
    // and the third has the right shape but no such time.
    m.machine.dialogs.inputs = {"", "14:30", "99:99"};
    m.form.setTimeDialog(); // cancelled
    EXPECT_TRUE(m.machine.session.times.empty());
    EXPECT_TRUE(m.machine.dialogs.shown.empty());
    EXPECT_EQ(m.machine.dialogs.prompts[0].title, "Set Time");
    EXPECT_EQ(m.machine.dialogs.proposals[0], "10:15");
    EXPECT_TRUE(m.machine.dialogs.prompts[0].text.endsWith("hh:mm:ss\n\rhh:mm "));

    m.form.setTimeDialog();
    ASSERT_EQ(m.machine.session.times.size(), 1u);
    // Only the time was typed, so the date comes from the fake clock.
    EXPECT_EQ(m.machine.session.times[0], QDateTime(QDate(2026, 12, 13), QTime(14, 30)));

    m.form.setTimeDialog();
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1u);
    EXPECT_EQ(m.machine.dialogs.shown[0].title, "Check Format");
    EXPECT_EQ(m.machine.dialogs.shown[0].text, "ERROR\n\r\n\rYou did not enter a valid time.");

    // The system refusing the change reads the same as a bad entry.
    m.machine.session.clockAllowed = false;
    m.machine.dialogs.inputs = {"12/25/27"};
    m.form.setDateDialog();
    EXPECT_EQ(m.machine.dialogs.proposals.back(), "12/13/26");
    // The fake session records the request even when it refuses it, so the new date with the
    // clock's old time is still the last entry.
    EXPECT_EQ(m.machine.session.times.back(), QDateTime(QDate(2027, 12, 25), QTime(10, 15)));
    EXPECT_EQ(m.machine.dialogs.shown.back().text, "ERROR\n\r\n\rYou did not enter a valid date.");
}

TEST(Actions, StopwatchAndDeferredScreenSaver) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 5000; });
    m.machine.clock.ms = 125000;
    m.form.toggleStopwatch();
    EXPECT_EQ(m.form.settings().updateMs, 5000);
    EXPECT_EQ(m.form.tickTimer.interval(), 1000);
    // The start is kept in whole seconds: 125000 ms give 125.
    EXPECT_EQ(m.form.stopwatch().startSeconds(), 125);
    EXPECT_EQ(m.form.figures[monitor::Time]->caption(), "0:00");
    m.form.toggleStopwatch();
    EXPECT_EQ(m.form.tickTimer.interval(), 5000);
    EXPECT_EQ(m.form.figures[monitor::Time]->caption(), "10:15 A");

    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 30000; });
    m.form.deferScreenSaver();
    // The saver starts on a tick, so the interval drops from 30000 to 1000 ms to bring that tick
    // forward. The tick below starts the saver, clears the pending mark and puts the chosen
    // interval back.
    EXPECT_EQ(m.form.tickTimer.interval(), 1000);
    m.form.monitorTick();
    EXPECT_EQ(m.machine.session.saverStarts, 1);
    EXPECT_EQ(m.form.tickTimer.interval(), 30000);
    EXPECT_FALSE(seam(m.form).saverPending());
}

TEST(Actions, AnIntervalChosenWhileTheStopwatchRunsWaitsForItsEnd) {
    Monitor m;
    m.form.toggleStopwatch();
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 2000; });
    EXPECT_EQ(m.form.tickTimer.interval(), 1000); // the stopwatch still counts seconds
    EXPECT_EQ(m.form.buttons[monitor::IntervalButton]->caption(), "2");
    m.form.toggleStopwatch();
    EXPECT_EQ(m.form.tickTimer.interval(), 2000);
}

TEST(Actions, TheTowerEndsAfterItsOwnLogOff) {
    Monitor tower;
    tower.form.editSettings([&](monitor::MonitorSettings& s) { s.warnExit = false; });
    tower.form.exitWindows(monitor::ExitCommand::LogOffButton);
    // An interval of 0 is the sign that the tower has ended. The bar below, given the same
    // command, still has its 5000 ms.
    EXPECT_EQ(tower.form.tickTimer.interval(), 0);
    Monitor bar(monitor::Variant::bar());
    bar.form.editSettings([&](monitor::MonitorSettings& s) { s.warnExit = false; });
    bar.form.exitWindows(monitor::ExitCommand::LogOffButton);
    EXPECT_EQ(bar.form.tickTimer.interval(), 5000);
}
