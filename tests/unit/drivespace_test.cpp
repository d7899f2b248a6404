#include "fakes/fakeplatform.h"
#include "fakes/sharedvolumes.h"
#include "platform/linux/inisettingsstore.h"
#include "platform/linux/mountdrives.h"

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statfs.h>

using namespace platform;
using namespace std::chrono_literals;
using fakes::SharedVolumes;

namespace {

const QString kMounts = QStringLiteral(FIXTURES "/proc-mounts");
// C /, D /home (ext4), E /srv/merged (overlay on F), F /srv/fuse, G /mnt/nfs.
const QString kStacked = QStringLiteral(FIXTURES "/proc-stacked");

} // namespace

TEST(DriveSpace, FreeBytesOfATwoTerabyteDriveAreExact) {
    fakes::FakeStore store;
    SharedVolumes v;
    v.set("/", {4096, 1ull << 30, 1ull << 29}); // 4 TB, 2 TB free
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
    SharedVolumes v;
    v.set("/media/usb stick", {32768, 70000, 1000});
    MountDrives d(store, kMounts, QStringLiteral("/nonexistent"), v.call());
    d.driveList();
    EXPECT_EQ(d.freeBytes("E:\\"), 32768u * 1000);
    // FAT32 or FAT follows from the cluster count.
    EXPECT_EQ(d.fileSystemName("E:\\"), "FAT32");
    v.set("/media/usb stick", {32768, 60000, 1000});
    EXPECT_EQ(d.fileSystemName("E:\\"), "FAT");
}

TEST(DriveSpace, ADeadNetworkMountFailsWithinTheBoundAndStaysTheOnlyCall) {
    fakes::FakeStore store;
    SharedVolumes v(60s);
    v.set("/", {4096, 1000, 500});
    const char* const dead = "/mnt/back\\slash\ttab"; // F, an nfs4 mount
    v.stick(dead);
    MountDrives d(store, kMounts, QStringLiteral("/nonexistent"), v.call(), 50ms);
    d.driveList();

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(d.networkConnected("F:\\"));
    EXPECT_FALSE(d.freeBytes("F:\\"));
    EXPECT_FALSE(d.networkConnected("F:\\"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(v.calls(dead), 1); // one call in flight for the mount, not one per query
    EXPECT_EQ(d.freeBytes("C:\\"), 4096u * 500); // local drives go on
    EXPECT_FALSE(d.networkConnected("C:\\"));    // not a network drive

    // Once the server answers, the mount is connected again.
    v.set(dead, {4096, 10, 5});
    v.release();
    for (int i = 0; i < 100 && !d.networkConnected("F:\\"); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(d.networkConnected("F:\\"));
}

TEST(DriveSpace, AStartWithTheSameMountsLeavesTheStoreFileAlone) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    SharedVolumes v;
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

TEST(DriveSpace, NoMountIsAskedByTheProgramsOwnProcessWhateverItsType) {
    // A call stuck in the kernel holds its caller for good: only a worker may be held.
    struct Case {
        const char* root;
        const char* mountPoint;
    };
    const Case cases[] = {
        {"C:\\", "/"},         {"D:\\", "/home"},    {"E:\\", "/srv/merged"},
        {"F:\\", "/srv/fuse"}, {"G:\\", "/mnt/nfs"},
    };
    fakes::FakeStore store;
    SharedVolumes v;
    for (const Case& c : cases)
        v.set(c.mountPoint, {4096, 100, 50});
    MountDrives d(store, kStacked, QStringLiteral("/nonexistent"), v.call());
    d.driveList();
    for (const Case& c : cases) {
        EXPECT_EQ(d.freeBytes(c.root), 4096u * 50) << c.root;
        EXPECT_NE(v.askedBy(c.mountPoint), 0) << c.root;
        EXPECT_NE(v.askedBy(c.mountPoint), ::getpid()) << c.root;
    }
}

TEST(DriveSpace, AStuckMountOfAnyTypeFailsWithinTheBoundWhileTheOthersGoOn) {
    for (const char* stuck : {"/srv/merged", "/home", "/srv/fuse", "/mnt/nfs"}) {
        fakes::FakeStore store;
        SharedVolumes v(60s);
        for (const char* p : {"/", "/home", "/srv/merged", "/srv/fuse", "/mnt/nfs"})
            v.set(p, {4096, 100, 50});
        v.stick(stuck);
        MountDrives d(store, kStacked, QStringLiteral("/nonexistent"), v.call(), 50ms);
        d.driveList();
        const auto start = std::chrono::steady_clock::now();
        int answered = 0;
        for (int tick = 0; tick < 20; ++tick) {
            for (const char* root : {"C:\\", "D:\\", "E:\\", "F:\\", "G:\\"})
                answered += d.freeBytes(root).has_value() ? 1 : 0;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << stuck;
        EXPECT_EQ(answered, 20 * 4) << stuck;
        EXPECT_EQ(v.calls(stuck), 1) << stuck;
        // One worker serves every tick; the stuck call holds one more, started once.
        EXPECT_EQ(d.statWorkersStarted(), 2) << stuck;
    }
}

TEST(DriveSpace, AWorkerFreedByALateAnswerServesTheNextMountWithoutANewOne) {
    fakes::FakeStore store;
    SharedVolumes v(60s);
    v.set("/", {4096, 100, 50});
    v.stick("/srv/merged");
    MountDrives d(store, kStacked, QStringLiteral("/nonexistent"), v.call(), 50ms);
    d.driveList();
    EXPECT_FALSE(d.freeBytes("E:\\"));
    v.release(); // the overlay's layer answers; E is not asked again
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(d.freeBytes("C:\\"), 4096u * 50);
    EXPECT_EQ(d.statWorkersStarted(), 1);
}

namespace {

// The octal escapes the kernel writes for blanks, tabs, newlines and backslashes in a mount
// table, here for every byte that is not plain ASCII as well.
QByteArray escapedForMountinfo(const QByteArray& path) {
    QByteArray out;
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        if (b > ' ' && b < 0x7F && b != '\\')
            out += c;
        else
            out += '\\' + QByteArray::number(b, 8).rightJustified(3, '0');
    }
    return out;
}

} // namespace

TEST(DriveSpace, AMountWhosePathIsNoUtf8IsAskedByItsOwnBytesAndKeepsItsLetter) {
    QTemporaryDir dir;
    const QByteArray point = QFile::encodeName(dir.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(point.constData(), 0700), 0);
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/proc/self"));
    QFile table(dir.path() + "/proc/self/mountinfo");
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("22 1 254:1 / / rw - ext4 /dev/vda1 rw\n40 22 8:17 / " +
                escapedForMountinfo(point) + " rw - ext4 /dev/sdb1 rw\n");
    table.close();
    struct statfs expected {};
    ASSERT_EQ(::statfs(point.constData(), &expected), 0);
    const QString shown = dir.path() + "/caf" + QChar(QChar::ReplacementCharacter);

    IniSettingsStore store(dir.path() + "/config");
    for (const char* run : {"first start", "next start"}) {
        MountDrives d(store, dir.path() + "/proc");
        EXPECT_EQ(d.driveList(), (QStringList{"c: [/]", "d: [" + shown + "]"})) << run;
        const auto space = d.diskFreeSpace("D:\\");
        ASSERT_TRUE(space) << run;
        EXPECT_EQ(space->totalClusters, expected.f_blocks) << run;
    }
}
