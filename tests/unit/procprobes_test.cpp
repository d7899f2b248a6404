/*
 * Checks the readers of /proc and /sys against recorded folders, against small files a test
 * rewrites between two reads, and in a few places against the running system. The parsers are
 * tested on plain text first, then the memory, counter and process classes that take their root
 * folder as an argument. Several of these objects keep state from one read to the next, such as
 * the last CPU times or an open folder, so the order of writes and reads inside a test matters.
 */
#include "linux/linuxcounters.h"
#include "linux/linuxmemory.h"
#include "linux/linuxprocesses.h"
#include "linux/nmdialup.h"
#include "linux/procfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

namespace {

// FIXTURES has to be a string literal given by the build, because it is joined with the folder
// name at compile time.
const QString kProc = QStringLiteral(FIXTURES "/proc-basic");
const QString kSysDial = QStringLiteral(FIXTURES "/sys-dial");

// A /proc root of one file whose content a test changes between reads.
struct ScratchProc {
    QTemporaryDir dir;
    // Replaces the whole content. The file is closed when f goes out of scope, so the next read
    // sees all of the text.
    void write(const char* name, const QByteArray& text) const {
        QFile f(dir.path() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

} // namespace

TEST(ProcFiles, MeminfoValuesAndBadLines) {
    // MemFreeish shows that a name must match up to its colon: asking for MemFree finds nothing.
    // SwapFree has a line but no number, which also counts as no value.
    const QByteArray text = "MemTotal:  100 kB\nMemFreeish: 7 kB\nSwapFree:\nCached: 12";
    EXPECT_EQ(meminfoValue(text, "MemTotal"), 100u);
    EXPECT_EQ(meminfoValue(text, "Cached"), 12u); // no final newline
    EXPECT_EQ(meminfoValue(text, "MemFree"), std::nullopt);
    EXPECT_EQ(meminfoValue(text, "SwapFree"), std::nullopt);
    // One pass fills the values in the order of the names asked for, not in the order of the
    // lines, and leaves a gap where a name is not found.
    const std::array<QByteArrayView, 3> names{"Cached", "Absent", "MemTotal"};
    std::array<std::optional<std::uint64_t>, 3> values;
    meminfoValues(text, names, values);
    EXPECT_EQ(values, (std::array<std::optional<std::uint64_t>, 3>{12u, std::nullopt, 100u}));
    // Far above the 64-bit limit of about 1.8e19, so the result is no value rather than a wrapped
    // one.
    EXPECT_EQ(leadingNumber("99999999999999999999999"), std::nullopt);
}

TEST(ProcFiles, CpuLineNeedsFourFields) {
    // The total is 10+2+3+80+5+0+1 = 101. Taking off 80 idle and 5 iowait leaves 16 busy. The line
    // for cpu0 must not be added to it.
    const auto t = parseCpuLine("cpu  10 2 3 80 5 0 1 0 0 0\ncpu0 1 1 1 1");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->total, 101u);
    EXPECT_EQ(t->busy, 16u); // idle and iowait are not busy
    EXPECT_FALSE(parseCpuLine("cpu  10 2 3\n"));
    EXPECT_FALSE(parseCpuLine("intr 1 2 3 4 5"));
}

TEST(LinuxMemory, FiguresComeFromMeminfo) {
    const auto s = LinuxMemory(kProc).status();
    ASSERT_TRUE(s);
    // The file counts in kB and the figures are bytes. The ull suffix keeps the product, about
    // 8.4e9, from overflowing 32 bits.
    EXPECT_EQ(s->availPhys, 8159240ull * 1024);
    EXPECT_EQ(s->memoryLoad, 50);
    EXPECT_EQ(s->totalPageFile, 8388604ull * 1024);
}

TEST(LinuxMemory, BadMeminfoGivesNoFigure) {
    // In turn: no text, a total of zero that allows no share, no available figure, a total without
    // digits, and no known line.
    const char* const bad[] = {"", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", "MemTotal: 100 kB\n",
                               "MemTotal: kB\nMemAvailable: 5 kB\n", "garbage"};
    for (const char* text : bad) {
        ScratchProc proc;
        proc.write("meminfo", text);
        EXPECT_FALSE(LinuxMemory(proc.dir.path()).status()) << text;
    }
    EXPECT_FALSE(LinuxMemory(QStringLiteral("/nonexistent")).status());
}

TEST(LinuxCounters, SwapAndCacheFiguresPass32Bits) {
    LinuxCounters c(kProc, kSysDial);
    // About 8.6e9 bytes, twice what 32 bits hold. The swap in use is the total less the free part,
    // and names are found whatever their case.
    EXPECT_EQ(c.read("VMM\\cpgSwapfile"), 8388604ll * 1024);
    EXPECT_EQ(c.read("vmm\\CPGSWAPFILEINUSE"), (8388604ll - 1048576) * 1024);
    EXPECT_EQ(c.read("VMM\\cpgDiskcache"), 2100000ll * 1024);
    EXPECT_EQ(c.read("VMM\\cpgDiskcacheMid"), 16318480ll / 2 * 1024);
    EXPECT_EQ(c.read("KERNEL\\Threads"), 812);
    EXPECT_EQ(c.read("NOSUCH\\Counter"), std::nullopt);
}

TEST(LinuxCounters, CpuUsageIsTheBusyShareSinceTheLastRead) {
    ScratchProc proc;
    LinuxCounters c(proc.dir.path(), kSysDial);
    proc.write("stat", "cpu  100 0 100 800 0 0 0 0\n");
    EXPECT_EQ(c.read("KERNEL\\CPUUsage"), 0); // the first read starts the period
    // The total grows from 1000 to 1100 and idle from 800 to 850, so 50 of the 100 new ticks were
    // busy.
    proc.write("stat", "cpu  130 0 120 850 0 0 0 0\n");
    EXPECT_EQ(c.read("KERNEL\\CPUUsage"), 50);
    // After a suspend the counters may restart lower: no spike, the last figure stays.
    proc.write("stat", "cpu  10 0 10 50 0 0 0 0\n");
    EXPECT_EQ(c.read("KERNEL\\CPUUsage"), 50);
    // Measured from the lower reading before it, which became the new base: 100 more ticks, all of
    // them idle, give 0.
    proc.write("stat", "cpu  10 0 10 150 0 0 0 0\n");
    EXPECT_EQ(c.read("KERNEL\\CPUUsage"), 0);
    proc.write("stat", "cpu  10 0");
    EXPECT_EQ(c.read("KERNEL\\CPUUsage"), std::nullopt);
}

TEST(LinuxCounters, ARestartedCpuPeriodLeavesOutTheTimeBefore) {
    ScratchProc proc;
    LinuxCounters c(proc.dir.path(), kSysDial);
    proc.write("stat", "cpu  100 0 100 800 0 0 0 0\n");
    EXPECT_EQ(c.read("KERNEL\\CPUUsage"), 0);
    proc.write("stat", "cpu  200 0 100 800 0 0 0 0\n"); // all busy: not part of the new period
    // The restart takes the current total of 1100 as its base. The next total is 1200 with 90 more
    // idle ticks, which leaves 10 busy. Counted from the first read it would be 110 of 200, or 55.
    c.restartCpuPeriod();
    proc.write("stat", "cpu  210 0 100 890 0 0 0 0\n");
    EXPECT_EQ(c.read("KERNEL\\CPUUsage"), 10);
}

TEST(LinuxCounters, FreeResourcesAreSharesOfKernelLimits) {
    LinuxCounters c(kProc, kSysDial);
    EXPECT_EQ(c.freeResources(2), 99); // 812 of 126000 threads
    EXPECT_EQ(c.freeResources(1), 99); // 9984 of 2^63 handles, rounded down
    EXPECT_EQ(c.freeResources(0), 99);
    EXPECT_EQ(c.freeResources(3), std::nullopt);
    EXPECT_EQ(LinuxCounters(QStringLiteral("/nonexistent")).freeResources(0), std::nullopt);
}

TEST(LinuxCounters, ThePointToPointLinkIsTheDialUpAdapter) {
    LinuxCounters c(kProc, kSysDial);
    EXPECT_EQ(c.read("Dial-Up Adapter\\BytesRecvd"), 5000000000ll);
    EXPECT_EQ(c.read("Dial-Up Adapter\\BytesXmit"), 12);
    EXPECT_EQ(c.read("Dial-Up Adapter\\ConnectSpeed"), 0); // ppp does not say
    EXPECT_TRUE(NmDialUp(std::nullopt, kSysDial).connected());

    // The process folder is passed as the /sys root too, so there is no interface to find.
    LinuxCounters none(kProc, kProc); // no network folder at all
    EXPECT_EQ(none.read("Dial-Up Adapter\\BytesRecvd"), std::nullopt);
    EXPECT_FALSE(NmDialUp(std::nullopt, kProc).connected());
}

TEST(LinuxProcesses, CountReadsOnlyTheFolder) {
    EXPECT_EQ(LinuxProcesses(kProc).count(), 4); // 1, 42, 77, 100; no file is opened
    EXPECT_EQ(LinuxProcesses(QStringLiteral("/nonexistent")).count(), std::nullopt);
}

TEST(LinuxProcesses, EveryTickCountsTheWholeFolderAgain) {
    LinuxProcesses real;
    const auto first = real.count();
    ASSERT_TRUE(first);
    EXPECT_GT(*first, 0);
    EXPECT_GT(real.count().value_or(0), 0); // the kept folder is listed from its start

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("proc/7"));
    LinuxProcesses fixture(dir.path() + "/proc");
    EXPECT_EQ(fixture.count(), 1);
    // The reader may still hold the removed folder open. It has to notice that the name now leads
    // to a new folder, or it would go on listing the deleted one.
    ASSERT_TRUE(QDir(dir.path() + "/proc").removeRecursively()); // a root put back anew
    ASSERT_TRUE(QDir(dir.path()).mkpath("proc/7"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("proc/8"));
    EXPECT_EQ(fixture.count(), 2);
}

TEST(KeptProcFile, EachReadIsTheWholeTextAsItIsNow) {
    KeptProcFile self(QStringLiteral("/proc/self/stat"));
    // The stat line begins with the process id and a space. A kept file read again without going
    // back to its start would give an empty text from the second round on.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + ' ';
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(self.read().value_or(QByteArray()).startsWith(pid)) << "read " << i;

    QTemporaryDir dir;
    const QString path = dir.path() + "/meminfo";
    const auto put = [&path](const QByteArray& text) {
        QFile::remove(path); // replaced, not rewritten: a new file at the name
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    KeptProcFile fixture(path);
    put("MemFree: 1 kB\n");
    EXPECT_EQ(fixture.read(), QByteArray("MemFree: 1 kB\n"));
    put("MemFree: 2 kB\n");
    EXPECT_EQ(fixture.read(), QByteArray("MemFree: 2 kB\n"));
    QFile::remove(path);
    // Once the name is gone the result is no value, not the text read last.
    EXPECT_EQ(fixture.read(), std::nullopt);
}

TEST(LinuxProcesses, WalkSkipsVanishedAndCutShortProcesses) {
    auto list = LinuxProcesses(kProc).processes();
    ASSERT_TRUE(list);
    // The order in which a folder lists its entries is not fixed, so the records are sorted before
    // they are compared by index.
    std::sort(list->begin(), list->end(), [](auto& a, auto& b) { return a.pid < b.pid; });
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].path, "/usr/lib/systemd/systemd");
    EXPECT_EQ((*list)[0].threads, 1u);
    EXPECT_EQ((*list)[1].path, "tmux: server (1)"); // no readable program: its name
    EXPECT_EQ((*list)[1].threads, 3u);
}

TEST(LinuxProcesses, MappedNamesAreDecodedAsTheKernelWroteThem) {
    const std::pair<QByteArray, QString> cases[] = {
        {"/tmp/sl\\012eep", QStringLiteral("/tmp/sl\neep")},
        {"/srv/a\\b c", QStringLiteral("/srv/a\\b c")}, // only a newline is escaped
        {"/tmp/gone\\012.so (deleted)", QStringLiteral("/tmp/gone\n.so (deleted)")},
    };
    for (const auto& [written, path] : cases) {
        // The path starts after five fields, and spaces inside it belong to it. Only \012 is
        // turned back into a newline, so the backslash in a\b stays.
        const auto files = parseMaps("7f00-7f10 r--p 00000000 fe:01 7 " + written + "\n");
        ASSERT_EQ(files.size(), 1u) << written.constData();
        EXPECT_EQ(files[0].path, path);
    }
}

TEST(LinuxProcesses, AFileMappedHereKeepsTheNewlineOfItsName) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("sl\neep")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(4096, 'x'));
    // The bytes must reach the file before it is mapped, since a mapping has no pages beyond the
    // end of the file.
    file.flush();
    uchar* mapped = file.map(0, 4096);
    ASSERT_NE(mapped, nullptr);
    // Read while the mapping is still in place, as the modules come from what is mapped at that
    // moment.
    const auto mods = LinuxProcesses().modules(static_cast<std::uint32_t>(::getpid()));
    file.unmap(mapped);
    ASSERT_TRUE(mods);
    EXPECT_TRUE(std::any_of(mods->begin(), mods->end(), [](const ModuleRecord& m) {
        return m.name == QStringLiteral("sl\neep");
    }));
}

TEST(LinuxProcesses, ModulesAreMappedFilesWithTheirUsers) {
    const auto mods = LinuxProcesses(kProc).modules(42);
    ASSERT_TRUE(mods);
    ASSERT_EQ(mods->size(), 3u);
    EXPECT_EQ((*mods)[0].name, "libc.so.6");
    EXPECT_EQ((*mods)[0].useCount, 2u); // 1 maps it too
    EXPECT_EQ((*mods)[0].size, 0x200000u);
    EXPECT_EQ((*mods)[1].name, "odd name.ttf");
    EXPECT_EQ((*mods)[1].useCount, 1u);
    EXPECT_EQ((*mods)[2].name, "gone.so (deleted)");
    const auto systemd = LinuxProcesses(kProc).modules(1);
    ASSERT_TRUE(systemd);
    EXPECT_EQ((*systemd)[0].size, 0x100000u); // the span of both mappings
    // Process 77 is counted as a folder above, but its mappings cannot be read: that gives no list
    // rather than an empty one.
    EXPECT_EQ(LinuxProcesses(kProc).modules(77), std::nullopt);
}
