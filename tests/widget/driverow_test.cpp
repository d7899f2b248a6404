#include "monitor.h"

#include "platform/linux/mountdrives.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>

using fakes::FakeDrives;

TEST(DriveRow, FreeSpaceClasses) {
    struct Case {
        std::int64_t bytes;
        const char* text;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {1610612736, "1536M", 8388608},
        {104857600, "100.0M", 8388608},
        {20971520, "20.0M", 32768},
        {5242880, "5.0M", 128},
        {1572864, "1536K", 128},
        {0, "XXX", 128},
        {1048523571, "999.9M", 8388608},
        {1048523572, "1000M", 8388608},
        {52376371, "49.9M", 32768},
        {10433331, "9.9M", 128},
        {2097152, "2048K", 128},
        {2097153, "2.0M", 128},
        {2199023255552, "2097152M", 8388608}, // 2 TB free
    };
    for (const Case& c : cases) {
        const auto got = monitor::freeSpaceClass(c.bytes);
        EXPECT_EQ(got.text, c.text) << c.bytes;
        EXPECT_EQ(got.colour, c.colour) << c.bytes;
    }
}

TEST(DriveRow, Fat32UsesTheExtendedCallOthersTheClassicOne) {
    Monitor m;
    m.useSlots({"C", "E"});
    m.machine.drives.drives['C'] = {"EXT4", 3ull << 40};
    m.machine.drives.drives['E'] = {"FAT32", 3ull << 31};
    m.form.markFat32("C", 0);
    m.form.markFat32("E", 1);
    EXPECT_FALSE(m.form.drives()[0].fat32);
    EXPECT_TRUE(m.form.drives()[1].fat32);
    m.form.refreshDriveRow();
    EXPECT_EQ(m.machine.drives.calls,
              (QStringList{"fs C:\\", "fs E:\\", "classic C:\\", "extended E:\\"}));
    EXPECT_EQ(m.slotText(0), "3145728M"); // 3 TB, computed in 64 bits
    EXPECT_EQ(m.slotText(1), "6144M");
}

TEST(DriveRow, StopsAtTheFirstUnusedSlot) {
    Monitor m;
    m.useSlots({"C", "D", "", "F"});
    m.form.refreshDriveRow();
    EXPECT_EQ(m.machine.drives.calls, (QStringList{"classic C:\\", "classic D:\\"}));
}

TEST(DriveRow, NetworkDrivesAreMeasuredOnceThenEveryTenthTick) {
    Monitor m;
    m.useSlots({"C", "N"}, {"N"});
    m.machine.drives.drives['N'] = {"NFS4", 20971520, true, true};
    m.form.Command2[1]->setCaption("FREE");
    m.ticks(1);
    EXPECT_EQ(m.slotText(1), "20.0M");
    m.machine.drives.calls.clear();
    m.ticks(9); // ticks 2 to 10
    EXPECT_FALSE(m.machine.drives.calls.contains("net N:\\"));
    m.machine.drives.drives['N'].connected = false;
    m.ticks(1); // the 11th
    EXPECT_EQ(m.machine.drives.calls.count("net N:\\"), 1);
    EXPECT_EQ(m.slotText(1), "X");
    EXPECT_EQ(m.form.Command3[1]->foreColor(), 32768u); // the letter keeps its colour

    m.machine.drives.drives['N'].connected = true;
    m.ticks(10);
    EXPECT_EQ(m.slotText(1), "20.0M");
}

TEST(DriveRow, ANetworkDriveShowingXXXIsLeftAlone) {
    Monitor m;
    m.useSlots({"N"}, {"N"});
    m.form.Command2[0]->setCaption("XXX");
    m.ticks(11); // the eleventh looks at network drives again

    EXPECT_TRUE(m.machine.drives.calls.isEmpty());
}

TEST(DriveRow, AMountThatNeverAnswersLeavesTheWindowResponsive) {
    // statvfs on the nfs mount F: blocks until the test ends, as on a dead server.
    std::promise<void> serverBack;
    std::shared_future<void> back = serverBack.get_future().share();
    std::atomic<int> calls{0};
    const platform::StatCall stat = [&calls, back](const std::string& path) {
        if (path != "/") {
            ++calls;
            back.wait();
        }
        return std::optional(platform::VolumeStat{4096, 1000, 256});
    };
    fakes::FakePlatform fake;
    platform::MountDrives drives(fake.store, QStringLiteral(FIXTURES "/proc-mounts"),
                                 QStringLiteral("/nonexistent"), stat,
                                 std::chrono::milliseconds(100));
    drives.driveList();
    platform::Platform p = fake.platform();
    platform::Platform withMounts{p.store,   p.clock,    p.system,    p.dialogs, p.display,
                                  drives,    p.counters, p.registry,  p.memory,  p.processes,
                                  p.session, p.dialUp,   p.autostart, p.machine};
    monitor::Form1 form(withMounts, monitor::Variant::tower());
    form.setDrives({{"C"}, {"F", true}});

    const auto start = std::chrono::steady_clock::now();
    for (int tick = 1; tick <= 11; ++tick) // the eleventh looks at network drives again
        form.monitorTick();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(form.Command2[0]->caption(), "1024K");
    EXPECT_EQ(form.Command2[1]->caption(), "X");
    EXPECT_EQ(calls.load(), 1);
    serverBack.set_value();
}
