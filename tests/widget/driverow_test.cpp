#include "monitor.h"

#include "monitor/figuretext.h"

#include "fakes/sharedvolumes.h"
#include "info/drivereport.h"
#include "linux/mountdrives.h"

#include <gtest/gtest.h>
#include <thread>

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
    m.form.markFat32(0);
    m.form.markFat32(1);
    EXPECT_FALSE(m.form.drives()[0].fat32);
    EXPECT_TRUE(m.form.drives()[1].fat32);
    m.form.refreshDriveRow();
    EXPECT_EQ(m.machine.drives.calls,
              (QStringList{"fs C:\\", "fs E:\\", "classic C:\\", "extended E:\\"}));
    EXPECT_EQ(m.slotText(0), "3145728M"); // 3 TB, computed in 64 bits
    EXPECT_EQ(m.slotText(1), "6144M");
}

TEST(DriveRow, SlotsOnOneDriveAskItOncePerTick) {
    Monitor m;
    m.useSlots({"C", "D", "C"});
    m.machine.drives.drives['C'] = {"EXT4", 3ull << 30};
    m.machine.drives.drives['D'] = {"EXT4", 1ull << 30};
    m.form.refreshDriveRow();
    EXPECT_EQ(m.machine.drives.calls, (QStringList{"classic C:\\", "classic D:\\"}));
    EXPECT_EQ(m.slotText(0), "3072M");
    EXPECT_EQ(m.slotText(2), "3072M");
    m.machine.drives.drives['C'].free = 2ull << 30;
    m.form.refreshDriveRow(); // the next tick asks again
    EXPECT_EQ(m.machine.drives.calls.count("classic C:\\"), 2);
    EXPECT_EQ(m.slotText(2), "2048M");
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
    m.form.driveFree[1]->setCaption("FREE");
    m.ticks(1);
    EXPECT_EQ(m.slotText(1), "20.0M");
    m.machine.drives.calls.clear();
    m.ticks(9); // ticks 2 to 10
    EXPECT_FALSE(m.machine.drives.calls.contains("net N:\\"));
    m.machine.drives.drives['N'].connected = false;
    m.ticks(1); // the 11th
    EXPECT_EQ(m.machine.drives.calls.count("net N:\\"), 1);
    EXPECT_EQ(m.slotText(1), "X");
    EXPECT_EQ(m.form.driveLetters[1]->foreColor(), 32768u); // the letter keeps its colour

    m.machine.drives.drives['N'].connected = true;
    m.ticks(10);
    EXPECT_EQ(m.slotText(1), "20.0M");
}

TEST(DriveRow, ANetworkDriveThatFailedIsLeftAloneUntilItsSlotIsChosenAgain) {
    Monitor m;
    m.useSlots({"N"}, {"N"});
    m.machine.drives.drives['N'] = {"NFS4", std::nullopt, true, true}; // connected, no answer
    m.ticks(1);
    ASSERT_EQ(m.slotText(0), "XXX");
    m.machine.drives.drives['N'].free = 20971520;
    m.machine.drives.calls.clear();
    m.ticks(11); // the eleventh looks at network drives again
    EXPECT_TRUE(m.machine.drives.calls.isEmpty());
    EXPECT_EQ(m.slotText(0), "XXX");

    m.useSlots({"N"}, {"N"}); // the same choice again leaves the slot as it is
    m.ticks(1);
    EXPECT_EQ(m.slotText(0), "XXX");
    m.useSlots({"C"});
    m.useSlots({"N"}, {"N"}); // chosen anew: measured on the next tick
    EXPECT_EQ(m.slotText(0), "FREE");
    m.ticks(1);
    EXPECT_EQ(m.slotText(0), "20.0M");
}

namespace {

// The platform with real mount drives over a fixture table and calls that the test scripts;
// the grace time of a late drive passes only when the test moves `clock`.
struct WithMounts {
    WithMounts(const char* procRoot, fakes::SharedVolumes& v)
        : drives(fake.store, QString::fromLatin1(procRoot), QStringLiteral("/nonexistent"),
                 v.call(), std::chrono::milliseconds(100), QStringLiteral("/dev"), clock.now()) {
        drives.driveList();
    }
    // Ticks until the slot shows the text (a minute at most); each tick takes up the answers
    // that came.
    void tickUntil(monitor::MonitorWindow& form, int slot, const QString& text) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        monitor::Element& space = *form.driveFree[static_cast<std::size_t>(slot)];
        while (space.caption() != text && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            form.monitorTick();
        }
        EXPECT_EQ(space.caption(), text) << "slot " << slot;
    }
    fakes::FakePlatform fake;
    fakes::StoppedClock clock;
    platform::MountDrives drives;
    platform::Platform p = fake.platform();
    platform::Platform platform{p.store,  p.clock,     p.system, p.dialogs,   p.display,
                                drives,   p.counters,  p.memory, p.processes, p.session,
                                p.dialUp, p.autostart, p.machine};
};

} // namespace

TEST(DriveRow, AMountThatNeverAnswersLeavesTheWindowResponsive) {
    // statfs on the nfs mount F: blocks until the test ends, as on a dead server.
    fakes::SharedVolumes v(std::chrono::seconds(60));
    v.set("/", {4096, 1000, 256});
    v.stick("/mnt/back\\slash\ttab");
    WithMounts m(FIXTURES "/proc-mounts", v);
    monitor::MonitorWindow form(m.platform, monitor::Variant::tower());
    form.setDrives({{"C"}, {"F", true}});

    const auto start = std::chrono::steady_clock::now();
    for (int tick = 1; tick <= 11; ++tick) // the eleventh looks at network drives again
        form.monitorTick();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(form.driveFree[1]->caption(), "FREE"); // not heard from yet
    m.clock.advance(platform::kStatGrace);
    form.monitorTick();
    EXPECT_EQ(form.driveFree[1]->caption(), "X");
    m.tickUntil(form, 0, "1024K");
    EXPECT_EQ(v.calls("/mnt/back\\slash\ttab"), 1);
}

TEST(DriveRow, AStuckOverlayShowsTheFailureMarkUntilItsLayerAnswers) {
    // E is an overlay whose top layer is the FUSE mount F; its statfs hangs.
    fakes::SharedVolumes v(std::chrono::seconds(60));
    v.set("/", {4096, 1000, 256});
    v.set("/srv/merged", {4096, 1000, 512});
    v.stick("/srv/merged");
    WithMounts m(FIXTURES "/proc-stacked", v);
    monitor::MonitorWindow form(m.platform, monitor::Variant::tower());
    form.setDrives({{"C"}, {"E"}});

    const auto start = std::chrono::steady_clock::now();
    for (int tick = 1; tick <= 5; ++tick)
        form.monitorTick();
    EXPECT_EQ(form.driveFree[1]->caption(), "FREE"); // not heard from yet
    m.clock.advance(platform::kStatGrace);
    form.monitorTick();
    info::showDriveReport(m.platform, "E:\\");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(form.driveFree[1]->caption(), "XXX");
    EXPECT_EQ(form.driveLetters[1]->foreColor(), 128u);
    ASSERT_EQ(m.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(m.fake.dialogs.shown[0].text, "Unable to Get Info");
    m.tickUntil(form, 0, "1024K");
    EXPECT_EQ(v.calls("/srv/merged"), 1);

    v.release();
    m.tickUntil(form, 1, "2048K");
}

TEST(DriveRow, ADriveThatAnswersLateKeepsItsFigureAndNeverShowsTheFailureMark) {
    fakes::SharedVolumes v(std::chrono::seconds(60));
    v.set("/", {4096, 1000, 256});
    v.set("/home", {4096, 1000, 512});
    v.stick("/home");
    WithMounts m(FIXTURES "/proc-stacked", v);
    monitor::MonitorWindow form(m.platform, monitor::Variant::tower());
    form.setDrives({{"C"}, {"D"}});
    const auto tickAndLook = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            form.monitorTick();
            EXPECT_NE(form.driveFree[1]->caption(), "XXX");
            m.clock.advance(platform::kStatGrace / 5); // the last call is never this old
        }
    };
    tickAndLook(3); // a first answer later than the bound
    EXPECT_EQ(form.driveFree[1]->caption(), "FREE");
    v.release("/home");
    m.tickUntil(form, 1, "2048K");

    v.stick("/home"); // answers later than the bound, tick after tick
    v.set("/home", {4096, 1000, 384});
    tickAndLook(3);
    EXPECT_EQ(form.driveFree[1]->caption(), "2048K");
    v.release("/home");
    m.tickUntil(form, 1, "1536K");
}
