#include "fakes/fakeplatform.h"
#include "platform/linux/inisettingsstore.h"
#include "platform/linux/mountdrives.h"

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

const QString kMounts = QStringLiteral(FIXTURES "/proc-mounts");

// Free space by mount point; a path listed in `stuck` never answers until released,
// like statvfs on a mount whose server is gone.
struct FakeVolumes {
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    std::atomic<int> calls{0};
    std::map<std::string, VolumeStat> volumes;
    std::string stuck;

    StatCall call() {
        return [this](const std::string& path) -> std::optional<VolumeStat> {
            ++calls;
            if (path == stuck) {
                std::unique_lock lock(m);
                cv.wait(lock, [this] { return released; });
            }
            const auto it = volumes.find(path);
            return it == volumes.end() ? std::nullopt : std::optional(it->second);
        };
    }
    void release() {
        {
            const std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
    }
    ~FakeVolumes() { release(); }
};

} // namespace

TEST(DriveSpace, FreeBytesOfATwoTerabyteDriveAreExact) {
    fakes::FakeStore store;
    FakeVolumes v;
    v.volumes["/"] = {4096, 1ull << 30, 1ull << 29}; // 4 TB, 2 TB free
    MountDrives d(store, kMounts, QStringLiteral("/nonexistent"), v.call());
    d.driveList();
    EXPECT_EQ(d.freeBytes("C:\\"), 1ull << 41);
    const auto classic = d.diskFreeSpace("c:\\");
    ASSERT_TRUE(classic);
    EXPECT_EQ(classic->bytesPerSector * classic->sectorsPerCluster * classic->freeClusters,
              1ull << 41);
    EXPECT_EQ(d.fileSystemName("C:\\"), "EXT4");
    EXPECT_FALSE(d.freeBytes("Q:\\")); // no such letter
    EXPECT_FALSE(d.freeBytes(""));
}

TEST(DriveSpace, LettersFollowTheMapAndBlanksInMountPoints) {
    fakes::FakeStore store;
    FakeVolumes v;
    v.volumes["/media/usb stick"] = {32768, 70000, 1000};
    MountDrives d(store, kMounts, QStringLiteral("/nonexistent"), v.call());
    d.driveList();
    EXPECT_EQ(d.freeBytes("E:\\"), 32768u * 1000);
    // FAT32 or FAT follows from the cluster count.
    EXPECT_EQ(d.fileSystemName("E:\\"), "FAT32");
    v.volumes["/media/usb stick"].blocks = 60000;
    EXPECT_EQ(d.fileSystemName("E:\\"), "FAT");
}

TEST(DriveSpace, ADeadNetworkMountFailsWithinTheBoundAndStaysTheOnlyCall) {
    fakes::FakeStore store;
    FakeVolumes v;
    v.volumes["/"] = {4096, 1000, 500};
    v.stuck = "/mnt/back\\slash\ttab"; // F, an nfs4 mount
    MountDrives d(store, kMounts, QStringLiteral("/nonexistent"), v.call(), 50ms);
    d.driveList();

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(d.networkConnected("F:\\"));
    EXPECT_FALSE(d.freeBytes("F:\\"));
    EXPECT_FALSE(d.networkConnected("F:\\"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(v.calls.load(), 1); // one call in flight for the mount, not one per query
    EXPECT_EQ(d.freeBytes("C:\\"), 4096u * 500); // local drives go on
    EXPECT_FALSE(d.networkConnected("C:\\"));    // not a network drive

    // Once the server answers, the mount is connected again.
    v.volumes[v.stuck] = {4096, 10, 5};
    v.release();
    for (int i = 0; i < 100 && !d.networkConnected("F:\\"); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(d.networkConnected("F:\\"));
}

TEST(DriveSpace, AStartWithTheSameMountsLeavesTheStoreFileAlone) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    FakeVolumes v;
    const auto startAndStat = [&] {
        MountDrives d(store, kMounts, QStringLiteral("/nonexistent"), v.call());
        d.driveList();
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(store.fileFor("Pelmo")).constData(), &st), 0);
        return std::pair(st.st_ino, st.st_mtim.tv_nsec);
    };
    const auto first = startAndStat();
    EXPECT_EQ(startAndStat(), first);
}
