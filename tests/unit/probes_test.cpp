#include "fakes/fakeplatform.h"
#include "probes/processwalk.h"
#include "probes/statistics.h"

#include <gtest/gtest.h>

using namespace probes;
using platform::Root;

TEST(Statistics, MainSetTouchesInOrderAndReadsTheCpuOnce) {
    fakes::FakeCounters c;
    startStatistics(c);
    EXPECT_EQ(c.log,
              (QStringList{"PerfStats|", "PerfStats\\StartSrv|", "PerfStats\\StartSrv|KERNEL",
                           "PerfStats\\StartStat|", "PerfStats\\StartStat|KERNEL\\CPUUsage",
                           "PerfStats\\StatData|", "read|KERNEL\\CPUUsage",
                           "PerfStats\\StartSrv|VMM", "PerfStats\\StartStat|VMM\\cpgSwapfile",
                           "PerfStats\\StartStat|VMM\\cpgSwapfileInUse"}));
}

TEST(Statistics, StopIssuesAllTwelveTouchesEvenIfNothingStarted) {
    fakes::FakeCounters c;
    stopStatistics(c);
    ASSERT_EQ(c.log.size(), 12);
    EXPECT_EQ(c.log.first(), "PerfStats\\StopStat|KERNEL\\CPUUsage");
    EXPECT_EQ(c.log[8], "PerfStats\\StopStat|Dial-Up Adapter\\BytesXmit");
    EXPECT_EQ(c.log.mid(9), (QStringList{"PerfStats\\StopSrv|Dial-Up Adapter",
                                         "PerfStats\\StopSrv|KERNEL", "PerfStats\\StopSrv|VMM"}));
}

TEST(Statistics, DialUpAndDiskCacheSetsRepeatWithoutError) {
    fakes::FakeCounters c;
    startDialUpStatistics(c);
    startDialUpStatistics(c);
    EXPECT_EQ(c.log.size(), 8);
    EXPECT_EQ(c.log[4], "PerfStats\\StartSrv|Dial-Up Adapter");
    c.log.clear();
    startDiskCacheStatistics(c);
    stopDiskCacheStatistics(c);
    EXPECT_EQ(c.log, (QStringList{"PerfStats\\StartStat|VMM\\cpgDiskcacheMin",
                                  "PerfStats\\StartStat|VMM\\cpgDiskcacheMac",
                                  "PerfStats\\StartStat|VMM\\cpgDiskcache",
                                  "PerfStats\\StopStat|VMM\\cpgDiskcacheMin",
                                  "PerfStats\\StopStat|VMM\\cpgDiskcacheMac",
                                  "PerfStats\\StopStat|VMM\\cpgDiskcache"}));
}

TEST(Statistics, ReadsFallBackToTheirPresets) {
    fakes::FakePlatform m;
    const auto p = m.platform();
    EXPECT_EQ(readStatistic(m.counters, "KERNEL\\CPUUsage"), 64);
    EXPECT_EQ(readRegistryNumber(p, Root::DynData, "PerfStats\\StatData", "KERNEL\\Threads"), 256);
    m.counters.values["KERNEL\\Threads"] = {812};
    EXPECT_EQ(readRegistryNumber(p, Root::DynData, "perfstats\\statdata", "KERNEL\\Threads"), 812);
    m.counters.values["KERNEL\\Threads"] = {40000};
    EXPECT_EQ(readRegistryNumber(p, Root::DynData, "PerfStats\\StatData", "KERNEL\\Threads"), 0);
    // Any other dynamic key is a touch.
    EXPECT_EQ(readRegistryNumber(p, Root::DynData, "PerfStats\\StartStat", "KERNEL\\Threads"), 256);
    EXPECT_EQ(m.counters.log.last(), "PerfStats\\StartStat|KERNEL\\Threads");
    EXPECT_EQ(readRegistryNumber(p, Root::LocalMachine, "Nothing", "Here"), 256);
    EXPECT_EQ(freeSystemResources(m.counters, 0), std::nullopt);
}

TEST(ProcessWalk, RunningProcessesMessage) {
    fakes::FakePlatform m;
    m.processes.list = std::vector<platform::ProcessRecord>{
        {"/sbin/init", 1, 1}, {"  /usr/bin/bash ", 1, 2}, {"kworker/0:1", 1, 3}};
    const auto three = runningProcessesMessage(m.processes);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->title, " 3 Running Processes");
    EXPECT_EQ(three->text, "\n/sbin/init\n/usr/bin/bash\nkworker/0:1");
    // A newline in a program's path stays inside its own line.
    m.processes.list = std::vector<platform::ProcessRecord>{{"/tmp/odd\nname", 1, 4}};
    EXPECT_EQ(runningProcessesMessage(m.processes)->text, QStringLiteral("\n/tmp/odd\uFFFDname"));

    m.processes.list = std::vector<platform::ProcessRecord>{};
    EXPECT_EQ(runningProcessesMessage(m.processes)->title, " 0 Running Processes");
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
    EXPECT_EQ(splitPath("kworker/0:1").name, "kworker/0:1"); // a kernel thread's name
    EXPECT_EQ(splitPath("kworker/0:1").folder, "");
    const auto threads = listProcessesByThreads(p);
    EXPECT_EQ(threads[0].text, " 5   bash");
    EXPECT_EQ(threads[0].data, 42u);
}

TEST(ProcessWalk, ModuleRowsLineUpTheirFigures) {
    fakes::FakeProcesses p;
    p.moduleLists[42] = {{"libc.so.6", 3, 2097152}, {"ld.so", 12, 4096}};
    const auto rows = listModules(p, 42);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->names, (QStringList{"libc.so.6", "ld.so"}));
    EXPECT_EQ(rows->figures, (QStringList{"   3    2097152", " 12    4096"}));
    EXPECT_FALSE(listModules(p, 7));
}
