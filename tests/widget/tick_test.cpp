/*
 * Runs the monitor's tick by hand on a fake machine: a test sets the clock, counters, memory or
 * process list, calls monitorTick() and reads the captions and graph state it leaves. No timer is
 * waited for, so time passes only as a test moves the fake clock. Within a tick the time comes
 * before the process snapshot, and memory, drives and graph depend on that snapshot. Captions last
 * from one tick to the next, so an unchanged text can prove that a tick left a figure alone.
 */
#include "monitor.h"

#include "monitor/figuretext.h"

#include <cmath>
#include <gtest/gtest.h>

using monitor::MonitorWindow;
using monitor::Variant;

TEST(Tick, StopwatchAndFreeMemoryTexts) {
    // Minutes are not carried into hours: 6000 seconds are 100 * 60 and read "100:00".
    const std::pair<std::int64_t, const char*> watch[] = {
        {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {120, "2:00"}, {3599, "59:59"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : watch)
        EXPECT_EQ(monitor::stopwatchText(seconds), text) << seconds;
    // Below 1024 the figure is in bytes, from there on in whole kilobytes with the rest cut off:
    // 8000000 / 1024 is 7812.5 and reads 7812K. Zero has a text of its own.
    const std::pair<std::uint64_t, const char*> memory[] = {{0, "M 0K"},
                                                            {512, "512B"},
                                                            {1023, "1023B"},
                                                            {8000000, "7812K"},
                                                            {16ull << 30, "16777216K"}};
    for (const auto& [bytes, text] : memory)
        EXPECT_EQ(monitor::freeMemoryText(bytes), text) << bytes;
}

TEST(Tick, FirstTickShowsEverythingButTheGraph) {
    Monitor m;
    m.useSlots({"C"});
    m.form.editSettings([&](monitor::MonitorSettings& s) {
        s.graph = static_cast<monitor::GraphSource>(1);
        s.memory = monitor::MemoryFigure::FreePhysical;
    });
    m.machine.counters.values["KERNEL\\CPUUsage"] = {40, 90};
    m.form.monitorTick();
    EXPECT_EQ(m.form.figures[monitor::Time]->caption(), "10:15 A");
    EXPECT_EQ(m.form.figures[monitor::Date]->caption(), "12/13/26");
    EXPECT_EQ(m.form.caption(), "Pelmo");
    EXPECT_EQ(m.form.figures[monitor::Tasks]->caption(), "2");
    EXPECT_EQ(m.form.figures[monitor::Mem]->caption(), "4194304K");
    EXPECT_EQ(m.slotText(0), "XXX"); // the fake C: cannot be measured
    EXPECT_EQ(seam(m.form).graph().tickCount(), 1);

    // The second tick draws the first reading.
    m.form.monitorTick();
    const auto panel = m.form.graphView->twips();
    // Turns the bar's top edge back into a percentage of the panel, measured from the bottom. In a
    // panel with top 0 and height 1000, a bar starting at 600 gives 100 - 60 = 40. Rounding
    // absorbs what was lost in placing the bar.
    const int top = seam(m.form).graph().bars()[0].y1;
    EXPECT_EQ(std::lround(100.0 - 100.0 * (top - panel.top) / panel.height), 40);
}

TEST(Tick, ClockFormatsFollowTheTags) {
    Monitor m;
    m.machine.clock.time = QDateTime(QDate(2026, 3, 4), QTime(15, 7));
    m.form.editSettings([&](monitor::MonitorSettings& s) {
        s.clock24 = true;
        s.dayFirst = true;
    });
    m.form.monitorTick();
    EXPECT_EQ(m.form.figures[monitor::Time]->caption(), "15:07");
    EXPECT_EQ(m.form.figures[monitor::Date]->caption(), "04/03/26");
}

TEST(Tick, MemoryFigureInEachMode) {
    struct Case {
        int mode;
        const char* expected;
    };
    // Swap is shown in units of 1024 * 1024 bytes, so 3 GiB gives 3072.0 and 8 GiB 8192.0. The
    // first is beyond a signed 32-bit number, the second beyond an unsigned one. Mode 0 shows the
    // same free memory as mode 1.
    const Case cases[] = {
        {4, "SU 3072.0M"}, // 3 GiB of swap in use: past 32 bits and still true
        {3, "SS 8192.0M"}, {2, "M  100 %"}, {1, "4194304K"},
        {0, "4194304K"},   {5, "Mem"}, // unknown modes leave the figure alone
    };
    for (const Case& c : cases) {
        // A new monitor for each case, because mode 5 expects the starting text "Mem"; a shared
        // one would still show the figure of the case before.
        Monitor m;
        m.machine.counters.values["VMM\\cpgSwapfileInUse"] = {3ll << 30};
        m.machine.counters.values["VMM\\cpgSwapfile"] = {8ll << 30};
        m.machine.memory.memory->memoryLoad = 100;
        m.form.editSettings([&](monitor::MonitorSettings& s) {
            s.memory = static_cast<monitor::MemoryFigure>(c.mode);
        });
        m.form.monitorTick();
        EXPECT_EQ(m.form.figures[monitor::Mem]->caption(), c.expected) << c.mode;
    }
}

TEST(Tick, UnreadableFiguresLeaveTheirFailureValues) {
    Monitor m;
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.memory = monitor::MemoryFigure::SwapInUse; });
    m.form.monitorTick();
    EXPECT_EQ(m.form.figures[monitor::Mem]->caption(),
              "SU 0.0M"); // a missing counter reads 64 bytes
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.memory = monitor::MemoryFigure::FreePhysical; });
    // The swap text from the first tick is still in place. With no memory status the second tick
    // must leave it there, although the mode is now free memory.
    m.machine.memory.memory.reset();
    m.form.monitorTick();
    EXPECT_EQ(m.form.figures[monitor::Mem]->caption(), "SU 0.0M");
}

TEST(Tick, NoProcessSnapshotEndsTheTickAfterTheTitle) {
    Monitor m;
    m.useSlots({"C"});
    m.machine.processes.list.reset();
    m.form.editSettings(
        [&](monitor::MonitorSettings& s) { s.memory = monitor::MemoryFigure::FreePhysical; });
    m.form.monitorTick();
    EXPECT_EQ(m.form.figures[monitor::Time]->caption(), "10:15 A");
    EXPECT_EQ(m.form.figures[monitor::Mem]->caption(), "Mem");
    EXPECT_EQ(seam(m.form).graph().tickCount(), 0);
    EXPECT_TRUE(m.machine.drives.calls.isEmpty());
}

TEST(Tick, WithoutTitleBarTheCaptionIsNeverWritten) {
    Monitor m;
    m.form.setCaption("");
    m.form.monitorTick();
    EXPECT_EQ(m.form.caption(), "");
}

TEST(Tick, StopwatchRefreshesTheRestOncePerInterval) {
    Monitor m;
    m.form.editSettings([&](monitor::MonitorSettings& s) { s.updateMs = 5000; });
    m.machine.clock.ms = 1000;
    m.form.toggleStopwatch();
    QStringList times;
    int processTicks = 0;
    // Each count from 10 to 19 is used once, so the caption equals running only if this very tick
    // took the snapshot. With 5000 ms between refreshes and a tick each second, that is every
    // fifth tick: at 0:04 with 14 processes and at 0:09 with 19.
    for (int second = 0; second < 10; ++second) {
        m.machine.clock.ms = 1000 + 1000 * second;
        const int running = 10 + second; // a new count each second shows when it is taken
        m.runProcesses(running);
        m.form.monitorTick();
        times << m.form.figures[monitor::Time]->caption();
        processTicks +=
            m.form.figures[monitor::Tasks]->caption() == QString::number(running) ? 1 : 0;
    }
    EXPECT_EQ(times.first(), "0:00");
    EXPECT_EQ(times.last(), "0:09");
    EXPECT_EQ(processTicks, 2); // the fifth and the tenth second
}

TEST(Tick, TickCountCyclesSoEveryTenthTickReachesEleven) {
    Monitor m;
    std::vector<int> seen;
    for (int i = 0; i < 21; ++i) {
        m.form.monitorTick();
        seen.push_back(seam(m.form).graph().tickCount());
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[9], 10);
    // From here the cycle is ten ticks long: ticks 12 to 20 leave 2 to 10, and the 21st wraps to 1
    // again.
    EXPECT_EQ(seen[10], 1); // the 11th tick ran with 11, then wrapped
    EXPECT_EQ(seen[20], 1);
}

TEST(Tick, ASettingsFileSetAsideIsToldOnceNamingTheKeptFile) {
    Monitor m;
    m.machine.store.setAside = {"/home/u/.config/pelmo/pelmo.conf.unreadable-20261213-101500"};
    m.ticks(3);
    // Asserted, not just expected, because the next line reads the first element. Three ticks have
    // run, so a message repeated on each would give 3.
    ASSERT_EQ(m.machine.dialogs.shown.size(), 1u);
    const fakes::ShownMessage& told = m.machine.dialogs.shown[0];
    EXPECT_TRUE(told.text.contains("/home/u/.config/pelmo/pelmo.conf.unreadable-20261213-101500"));
    EXPECT_EQ(told.title, "Pelmo");
    EXPECT_EQ(told.buttons, std::vector<platform::mb::Answer>{platform::mb::Answer::Ok});
}
