#include "fakes/fakeplatform.h"
#include "fakes/sharedvolumes.h"
#include "linux/inisettingsstore.h"
#include "linux/mountdrives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;
using fakes::SharedVolumes;

namespace {

const QString kMounts = QStringLiteral(FIXTURES "/proc-mounts");
// C /, D /home (ext4), E /srv/merged (overlay on F), F /srv/fuse, G /mnt/nfs.
const QString kStacked = QStringLiteral(FIXTURES "/proc-stacked");
const QString kNoSys = QStringLiteral("/nonexistent");
const QString kDev = QStringLiteral("/dev");

// A bound no answer of a test outlasts, where the bound is not what the test is about.
constexpr auto kPatient = std::chrono::minutes(1);

// Waits until at most `stillOut` calls are unanswered: the others' answers are in.
void waitForAnswers(MountDrives& d, int stillOut = 0) {
    while (d.statCallsInFlight() > stillOut)
        std::this_thread::sleep_for(2ms);
}

// The calls of a path once its worker has taken up the first one.
int callsOnceTaken(const SharedVolumes& v, const char* path) {
    while (v.calls(path) == 0)
        std::this_thread::sleep_for(2ms);
    return v.calls(path);
}

} // namespace

TEST(DriveSpace, FreeBytesOfATwoTerabyteDriveAreExact) {
    fakes::FakeStore store;
    SharedVolumes v;
    v.set("/", {4096, 1ull << 30, 1ull << 29}); // 4 TB, 2 TB free
    MountDrives d(store, kMounts, kNoSys, v.call(), kPatient);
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
    MountDrives d(store, kMounts, kNoSys, v.call(), kPatient);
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
    fakes::StoppedClock clock;
    v.set("/", {4096, 1000, 500});
    const char* const dead = "/mnt/back\\slash\ttab"; // F, an nfs4 mount
    v.stick(dead);
    MountDrives d(store, kMounts, kNoSys, v.call(), 50ms, kDev, clock.now());
    d.driveList();

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(d.networkConnected("F:\\"));
    EXPECT_TRUE(d.firstAnswerPending("F:\\")); // not known yet: no failure to show
    clock.advance(kStatGrace);
    EXPECT_FALSE(d.freeBytes("F:\\"));
    EXPECT_FALSE(d.networkConnected("F:\\"));
    EXPECT_FALSE(d.firstAnswerPending("F:\\")); // silent too long: a failure
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(callsOnceTaken(v, dead), 1); // one call in flight for the mount, not one per query
    d.freeBytes("C:\\");
    waitForAnswers(d, 1);
    EXPECT_EQ(d.freeBytes("C:\\"), 4096u * 500); // local drives go on
    EXPECT_FALSE(d.networkConnected("C:\\"));    // not a network drive

    // Once the server answers, the mount is connected again.
    v.set(dead, {4096, 10, 5});
    v.release();
    waitForAnswers(d);
    EXPECT_TRUE(d.networkConnected("F:\\"));
}

TEST(DriveSpace, AStartWithTheSameMountsLeavesTheStoreFileAlone) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    SharedVolumes v;
    const auto startAndStat = [&] {
        MountDrives d(store, kMounts, kNoSys, v.call());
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
    MountDrives d(store, kStacked, kNoSys, v.call(), kPatient);
    d.driveList();
    for (const Case& c : cases) {
        EXPECT_EQ(d.freeBytes(c.root), 4096u * 50) << c.root;
        EXPECT_NE(v.askedBy(c.mountPoint), 0) << c.root;
        EXPECT_NE(v.askedBy(c.mountPoint), ::getpid()) << c.root;
    }
}

TEST(DriveSpace, AStuckMountOfAnyTypeFailsAfterTheGraceWhileTheOthersGoOn) {
    const char* const points[] = {"/", "/home", "/srv/merged", "/srv/fuse", "/mnt/nfs"};
    const char* const roots[] = {"C:\\", "D:\\", "E:\\", "F:\\", "G:\\"};
    for (std::size_t stuck = 1; stuck < std::size(points); ++stuck) {
        SCOPED_TRACE(points[stuck]);
        fakes::FakeStore store;
        SharedVolumes v(60s);
        fakes::StoppedClock clock;
        for (const char* p : points)
            v.set(p, {4096, 100, 50});
        v.stick(points[stuck]);
        MountDrives d(store, kStacked, kNoSys, v.call(), 50ms, kDev, clock.now());
        d.driveList();
        const auto start = std::chrono::steady_clock::now();
        for (int tick = 0; tick < 20; ++tick) {
            if (tick == 10) {
                // One call per mount at a time, however late: never a worker per tick.
                EXPECT_LE(d.statWorkersStarted(), static_cast<int>(std::size(points)));
                waitForAnswers(d, 1);
                clock.advance(kStatGrace);
            }
            for (std::size_t i = 0; i < std::size(roots); ++i) {
                const auto free = d.freeBytes(roots[i]);
                const bool pending = d.firstAnswerPending(roots[i]);
                if (i == stuck) {
                    EXPECT_FALSE(free) << tick;
                    EXPECT_EQ(pending, tick < 10) << tick; // then silent for the grace
                } else if (tick < 10) {
                    EXPECT_TRUE(free || pending) << roots[i] << tick; // never a failure
                } else {
                    EXPECT_EQ(free, 4096u * 50) << roots[i] << tick;
                }
            }
        }
        // The stuck call (a minute) was never waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
        EXPECT_EQ(callsOnceTaken(v, points[stuck]), 1);
    }
}

TEST(DriveSpace, EveryQueryOfALateMountKeepsItsLastAnswerUntilTheGraceEnds) {
    // E is the FAT32 stick of the fixture, F an nfs4 mount.
    const char* const stick = "/media/usb stick";
    const char* const nfs = "/mnt/back\\slash\ttab";
    const struct {
        const char* name;
        const char* point;
        std::function<bool(MountDrives&)>
            answers; // true when the query reports the drive's figures
    } queries[] = {
        {"free bytes", stick, [](MountDrives& d) { return d.freeBytes("E:\\") == 32768u * 1000; }},
        {"free space", stick,
         [](MountDrives& d) {
             const auto s = d.diskFreeSpace("E:\\");
             return s && s->totalClusters == 70000;
         }},
        {"FAT type", stick, [](MountDrives& d) { return d.fileSystemName("E:\\") == "FAT32"; }},
        {"network check", nfs, [](MountDrives& d) { return d.networkConnected("F:\\"); }},
    };
    for (const auto& q : queries) {
        SCOPED_TRACE(q.name);
        fakes::FakeStore store;
        SharedVolumes v(60s);
        fakes::StoppedClock clock;
        v.set(q.point, {32768, 70000, 1000});
        MountDrives d(store, kMounts, kNoSys, v.call(), 50ms, kDev, clock.now());
        d.driveList();
        q.answers(d);
        waitForAnswers(d);
        EXPECT_TRUE(q.answers(d));
        waitForAnswers(d);

        v.stick(q.point); // from now on the mount answers late
        EXPECT_TRUE(q.answers(d));
        clock.advance(kStatGrace - 1ms);
        EXPECT_TRUE(q.answers(d));
        clock.advance(1ms);
        EXPECT_FALSE(q.answers(d));
        EXPECT_FALSE(d.firstAnswerPending(q.point == stick ? "E:\\" : "F:\\"));

        v.release(q.point);
        waitForAnswers(d);
        EXPECT_TRUE(q.answers(d));
    }
}

TEST(DriveSpace, AnErrorAnswerIsAFailureAtOnceAndALateCallKeepsIt) {
    fakes::FakeStore store;
    SharedVolumes v(60s);
    fakes::StoppedClock clock;
    v.set("/home", {4096, 100, 25});
    MountDrives d(store, kMounts, kNoSys, v.call(), 50ms, kDev, clock.now());
    d.driveList();
    d.freeBytes("D:\\");
    waitForAnswers(d);
    EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 25);
    waitForAnswers(d);

    v.fail("/home"); // the volume answers with an error, well within the grace
    d.freeBytes("D:\\");
    waitForAnswers(d);
    EXPECT_FALSE(d.freeBytes("D:\\"));
    EXPECT_FALSE(d.firstAnswerPending("D:\\"));
    waitForAnswers(d);

    v.stick("/home"); // a late call after the error keeps the error, not the older figure
    EXPECT_FALSE(d.freeBytes("D:\\"));
}

TEST(DriveSpace, AWorkerFreedByALateAnswerServesTheNextMountWithoutANewOne) {
    fakes::FakeStore store;
    SharedVolumes v(60s);
    fakes::StoppedClock clock;
    v.set("/", {4096, 100, 50});
    v.stick("/srv/merged");
    MountDrives d(store, kStacked, kNoSys, v.call(), 50ms, kDev, clock.now());
    d.driveList();
    EXPECT_FALSE(d.freeBytes("E:\\"));
    v.release(); // the overlay's layer answers; E is not asked again
    waitForAnswers(d);
    d.freeBytes("C:\\");
    waitForAnswers(d);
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
    // Qt cannot name this folder, so it is not Qt's to remove.
    struct Folder {
        QByteArray path;
        ~Folder() { ::rmdir(path.constData()); }
    } const folder{QFile::encodeName(dir.path()) + "/caf\xe9"};
    const QByteArray& point = folder.path;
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
        MountDrives d(store, dir.path() + "/proc", kNoSys, statVolume, kPatient);
        EXPECT_EQ(d.driveList(), (QStringList{"c: [/]", "d: [" + shown + "]"})) << run;
        const auto space = d.diskFreeSpace("D:\\");
        ASSERT_TRUE(space) << run;
        EXPECT_EQ(space->totalClusters, expected.f_blocks) << run;
    }
}

TEST(DriveSpace, AWorkerThatDiedWhileIdleIsReplacedWithoutAFailedCall) {
    QTemporaryDir dir;
    const std::string pidFile = QFile::encodeName(dir.path() + "/worker").toStdString();
    BoundedStat stat(
        [pidFile](const std::string& path) {
            const int fd = ::open(pidFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dprintf(fd, "%d", ::getpid());
            ::close(fd);
            return statVolume(path);
        },
        kPatient);
    ASSERT_TRUE(stat.answersNow("/"));
    QFile file(QFile::decodeName(pidFile.c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto worker = static_cast<pid_t>(file.readAll().toInt());
    ASSERT_GT(worker, 0);
    ASSERT_EQ(::kill(worker, SIGKILL), 0);
    ASSERT_EQ(::waitpid(worker, nullptr, 0), worker);

    EXPECT_TRUE(stat.answersNow("/"));
    EXPECT_TRUE(stat.query("/").stat);
    EXPECT_EQ(stat.workersRunning(), 1);
}

TEST(DriveSpace, SpareWorkersAnswerStatfsAndNeverACallOfItsOwn) {
    SpareStatWorkers spares(1);
    BoundedStat own(
        [](const std::string&) {
            return std::optional<VolumeStat>({7, 8, 9});
        },
        kPatient);
    own.takeWorkersFrom(spares);
    const StatReading ownAnswer = own.query("/");
    ASSERT_TRUE(ownAnswer.stat);
    EXPECT_EQ(ownAnswer.stat->blocks, 8U);

    BoundedStat plain(statVolume, kPatient);
    plain.takeWorkersFrom(spares);
    struct statfs expected {};
    ASSERT_EQ(::statfs("/", &expected), 0);
    const StatReading plainAnswer = plain.query("/");
    ASSERT_TRUE(plainAnswer.stat);
    EXPECT_EQ(plainAnswer.stat->blocks, expected.f_blocks);
    EXPECT_FALSE(spares.take()) << "the statfs asker left the spare waiting";
}

TEST(DriveSpace, SpareWorkersAnswerStatfsHoldOnlyTheirSocketAndEndWithIt) {
    for (const std::string& program : {std::string(STAT_WORKER), std::string()}) {
        SCOPED_TRACE(program.empty() ? "forked" : "the worker program");
        // Left open across a start, as a lock or a pipe of the program's may be.
        const int held = ::open("/", O_RDONLY | O_DIRECTORY);
        ASSERT_GE(held, 0);
        SpareStatWorkers spares(1, program);
        ::close(held);
        const std::optional<StatWorker> w = spares.take();
        ASSERT_TRUE(w);
        ASSERT_EQ(::send(w->fd, "/", 1, 0), 1);
        StatAnswer answer{};
        ASSERT_EQ(::recv(w->fd, &answer, sizeof answer, 0), static_cast<ssize_t>(sizeof answer));
        struct statfs expected {};
        ASSERT_EQ(::statfs("/", &expected), 0);
        EXPECT_EQ(answer.ok, 1U);
        EXPECT_EQ(answer.stat.blocks, expected.f_blocks);
        const QString fds = QStringLiteral("/proc/%1/fd").arg(w->pid);
        EXPECT_EQ(QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot), QStringList{"3"});
        ::close(w->fd);
        EXPECT_EQ(::waitpid(w->pid, nullptr, 0), w->pid);
    }
}

TEST(DriveSpace, TakingLastAnswersShowsTheLastFigureAndAsksForTheNext) {
    fakes::FakeStore store;
    SharedVolumes v;
    v.set("/home", {4096, 100, 25});
    MountDrives d(store, kMounts, kNoSys, v.call(), kPatient);
    d.driveList();
    d.takeLastAnswers(true);
    EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 25); // never answered: waits for it
    v.set("/home", {4096, 100, 50});
    EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 25); // the last answer, and a new call
    waitForAnswers(d);
    EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 50);
    waitForAnswers(d);
    EXPECT_EQ(v.calls("/home"), 3);

    d.takeLastAnswers(false); // a query outside the refresh waits for a fresh answer
    v.set("/home", {4096, 100, 75});
    EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 75);
}

TEST(DriveSpace, TakingLastAnswersKeepsTheGraceOfAStuckMount) {
    fakes::FakeStore store;
    SharedVolumes v(60s);
    fakes::StoppedClock clock;
    v.set("/home", {4096, 100, 25});
    MountDrives d(store, kMounts, kNoSys, v.call(), 50ms, kDev, clock.now());
    d.driveList();
    d.takeLastAnswers(true);
    EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 25);
    waitForAnswers(d);
    v.stick("/home");
    for (int look = 0; look < 3; ++look) // a slow answer is no failure
        EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 25) << look;
    clock.advance(kStatGrace);
    EXPECT_FALSE(d.freeBytes("D:\\")); // silent too long
    EXPECT_FALSE(d.firstAnswerPending("D:\\"));
    v.release("/home");
    waitForAnswers(d);
    EXPECT_EQ(d.freeBytes("D:\\"), 4096u * 25);
}
