/*
 * Checks how raw counters and process records become the figures and rows shown to the user. The
 * fakes supply the records, and the functions under test format them or fall back when there is
 * nothing to read. A missing list and an empty one are kept apart throughout.
 */
#include "fakes/fakeplatform.h"
#include "probes/processwalk.h"
#include "probes/statistics.h"

#include <gtest/gtest.h>

using namespace probes;
TEST(Statistics, ReadsFallBackToTheirPresets) {
    fakes::FakeCounters c;
    // The fake has no values yet, so these are the presets: 64 for this counter and 256 for the
    // threads.
    EXPECT_EQ(readStatistic(c, "KERNEL\\CPUUsage"), 64);
    EXPECT_EQ(readStatData(c, "KERNEL\\Threads"), 256);
    // A busy machine runs more threads than 16 bits hold.
    c.values["KERNEL\\Threads"] = {812, 40000};
    // The fake hands out its queued values one per read, so the second read sees 40000, which a
    // signed 16-bit number could not hold.
    EXPECT_EQ(readStatData(c, "KERNEL\\Threads"), 812);
    EXPECT_EQ(readStatData(c, "KERNEL\\Threads"), 40000);
    EXPECT_EQ(freeSystemResources(c, 0), std::nullopt);
    c.resources[2] = 37;
    EXPECT_EQ(freeSystemResources(c, 2), 37);
}

TEST(ProcessWalk, RunningProcessesMessage) {
    fakes::FakePlatform m;
    m.processes.list = std::vector<platform::ProcessRecord>{
        {"/sbin/init", 1, 1}, {"  /usr/bin/bash ", 1, 2}, {"kworker/0:1", 1, 3}};
    const auto three = runningProcessesMessage(m.processes);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->title, " 3 Running Processes");
    // Each path is trimmed and follows a newline, so the text starts with an empty line.
    EXPECT_EQ(three->text, "\n/sbin/init\n/usr/bin/bash\nkworker/0:1");
    // A newline in a program's path stays inside its own line.
    m.processes.list = std::vector<platform::ProcessRecord>{{"/tmp/odd\nname", 1, 4}};
    EXPECT_EQ(runningProcessesMessage(m.processes)->text, QStringLiteral("\n/tmp/odd\uFFFDname"));

    m.processes.list = std::vector<platform::ProcessRecord>{};
    EXPECT_EQ(runningProcessesMessage(m.processes)->title, " 0 Running Processes");
    // No list at all means the processes could not be read: there is no message then, not one that
    // counts 0.
    m.processes.list.reset();
    EXPECT_FALSE(runningProcessesMessage(m.processes));
}

TEST(ProcessWalk, ListsSplitPathsAtTheLastSlash) {
    fakes::FakeProcesses p;
    p.list = std::vector<platform::ProcessRecord>{{"/usr/bin/bash", 5, 42}, {"kthreadd", 1, 2}};
    const NameFolderRows rows = listProcessesByFolder(p);
    ASSERT_EQ(rows.names.size(), 2u);
    EXPECT_EQ(rows.names[0].text, "bash");
    EXPECT_EQ(rows.folders[0].text, "/usr/bin/");
    EXPECT_EQ(rows.names[1].text, "kthreadd");
    EXPECT_EQ(rows.folders[1].text, "");
    // A slash splits a path only if the text starts with one; otherwise this name would become
    // "0:1" in a folder "kworker/".
    EXPECT_EQ(splitPath("kworker/0:1").name, "kworker/0:1"); // a kernel thread's name
    EXPECT_EQ(splitPath("kworker/0:1").folder, "");
    const auto threads = listProcessesByThreads(p);
    EXPECT_EQ(threads[0].text, " 5   bash");
    // The row carries the process id, which its text does not show.
    EXPECT_EQ(threads[0].data, 42u);
}

TEST(ProcessWalk, ModuleRowsLineUpTheirFigures) {
    fakes::FakeProcesses p;
    p.moduleLists[42] = {{"libc.so.6", 3, 2097152}, {"ld.so", 12, 4096}};
    const auto rows = listModules(p, 42);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->names, (QStringList{"libc.so.6", "ld.so"}));
    // Two spaces make up for each missing digit of the count: three before "3", one before "12".
    // The sizes start after the same gap and are not padded.
    EXPECT_EQ(rows->figures, (QStringList{"   3    2097152", " 12    4096"}));
    EXPECT_FALSE(listModules(p, 7));
}
