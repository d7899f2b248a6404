/*
 * Exercises the settings store, and the file replacement beneath it, on real files in temporary
 * folders, and compares the bytes left on disk as well as the values read. Helper processes write,
 * hold the lock, stop or get killed, and threads play an editor that knows no lock. Injected file
 * checks, leases, resource limits and a refused rename exchange stand for mounts, disks and file
 * systems that do not cooperate. Tests that change the environment or the limits of the whole
 * process put them back themselves, since later tests share them.
 */
#include "helpers/noexchange.h"
#include "linux/inisettingsstore.h"
#include "linux/settingsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::IniSettingsStore;

namespace {

// The helper program is started with a folder, a key prefix and a count. A further word makes it
// stop at a step or do without the rename exchange, and --hold makes it keep the lock.
QString writerPath() {
    return QStringLiteral(STORE_WRITER);
}

// The System flag is needed because a FIFO, or a link that leads nowhere, is not listed without
// it.
QStringList setAside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.unreadable-*")},
                                  QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// Rewrites an existing file in place and without the store's lock, as a plain editor might: the
// inode, owner and mode stay. A failed ASSERT leaves only this function, and the calling test goes
// on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The marker text keeps a file that cannot be opened apart from one that is empty.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A settings file as the store reads it before it replaces it.
platform::SettingsFileRead writtenAndRead(const QString& path, const QByteArray& bytes) {
    // The result of this read carries the stamp of exactly these bytes. A change made afterwards
    // is therefore one that a later replacement has to notice.
    writeFile(path, bytes);
    return platform::readSettingsFile(path, 1 << 20);
}

// A store whose size limit a test can reach quickly.
const platform::StoreLimits kSmallLimit{64 * 1024, std::chrono::milliseconds(250)};

// A file system whose calls are held while a marker file exists, as a mount's are while its
// server is gone; a held call comes back once the marker is removed.
struct StuckSwitch {
    QTemporaryDir dir;
    // A file is the switch, not a variable, because the store runs its check in another process,
    // which would not see a later change in this one's memory.
    std::string marker = QFile::encodeName(dir.path() + "/stuck").toStdString();
    platform::StatCall call() const {
        // The marker's path is copied into the callable, which can then outlive this object.
        return [marker = marker](const std::string& path) {
            while (::access(marker.c_str(), F_OK) == 0)
                ::usleep(5000);
            return platform::statVolume(path);
        };
    }
    void stick() const { writeFile(QFile::decodeName(marker.c_str()), {}); }
    void release() const { ::unlink(marker.c_str()); }
};

// The CPU time the calling thread takes for body, in milliseconds.
double threadCpuMs(const std::function<void()>& body) {
    timespec before{};
    timespec after{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    body();
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) * 1e3 +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e6;
}

} // namespace

TEST(SettingsStore, ReadsFallBackWhenAnythingIsMissing) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "5000"), "5000");
    EXPECT_TRUE(store.write("Pelmo", "Options", "Graph", "1"));
    // The file and the section exist by now, so this is the case of a single absent key.
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "5000"), "5000");
    EXPECT_EQ(store.read("Pelmo", "Nowhere", "Graph", "x"), "x");
    EXPECT_TRUE(store.listSection("Pelmo", "Nowhere").isEmpty());
    store.deleteKey("Pelmo", "Nowhere", "Graph"); // nothing to do, nothing reported
    store.deleteSection("Pelmo", "Nowhere");
}

TEST(SettingsStore, NamesMatchWithoutRegardToCase) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(store.write("PELMO", "FORM", "CAPTION", "Hello"));
    EXPECT_EQ(store.read("Pelmo", "Form", "Caption", ""), "Hello");
    EXPECT_TRUE(store.write("pelmo", "form", "caption", "Again"));
    const auto pairs = store.listSection("Pelmo", "Form");
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs[0].first, "CAPTION"); // the first spelling stays
    EXPECT_EQ(pairs[0].second, "Again");
    EXPECT_EQ(store.fileFor("PELMO"), store.fileFor("Pelmo"));
}

TEST(SettingsStore, AwkwardKeysAndValuesRoundTrip) {
    // Half of a surrogate pair stands for a byte that is no valid UTF-8. Plain UTF-8 has no form
    // for it, so the store has to write it in some other way that reads back the same.
    const QString stray = QStringLiteral("caf") + QChar(0xDCE9); // a path byte, not UTF-8
    const QStringList texts = {
        " 0",          " 0S ",
        "a=b",         "semi;colon",
        "[bracket]",   "back\\slash",
        "for/ward",    "\"quoted\"",
        "'single'",    "caf\u00e9 \u65e5\u672c",
        "%25 percent", "@at",
        "comma, list", "#hash",
        "tab\there",   "",
        "\U0001F600",  stray,
    };
    QTemporaryDir dir;
    {
        IniSettingsStore store(dir.path());
        for (const QString& t : texts) {
            // An empty text is a valid value but not a valid key, so that one case gets a key of
            // its own.
            const QString key = t.isEmpty() ? QStringLiteral("empty") : t;
            ASSERT_TRUE(store.write("Pelmo", "Odd", key, t)) << t.toStdString();
        }
    }
    // A second store has nothing in memory, so what it returns must have come through the file.
    IniSettingsStore reopened(dir.path());
    for (const QString& t : texts) {
        const QString key = t.isEmpty() ? QStringLiteral("empty") : t;
        EXPECT_EQ(reopened.read("Pelmo", "Odd", key, "<missing>"), t) << t.toStdString();
    }
    QStringList listed;
    for (const auto& [k, v] : reopened.listSection("Pelmo", "Odd"))
        listed << k;
    // The count would be too small if two of the odd keys had been folded into one.
    EXPECT_EQ(listed.size(), texts.size());
    EXPECT_TRUE(listed.contains("back\\slash"));
    EXPECT_TRUE(listed.contains("for/ward"));
}

TEST(SettingsStore, DeletesKeysAndSections) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(store.write("Pelmo", "Fonts", " 0S", " 10"));
    EXPECT_TRUE(store.write("Pelmo", "Fonts", " 0N", "Arial"));
    EXPECT_TRUE(store.write("Pelmo", "Colors2", "Time", " 255"));
    // Section and key are matched without case, but the space at the start of the key counts.
    store.deleteKey("Pelmo", "FONTS", " 0s");
    EXPECT_EQ(store.read("Pelmo", "Fonts", " 0S", "gone"), "gone");
    EXPECT_EQ(store.read("Pelmo", "Fonts", " 0N", ""), "Arial");
    store.deleteSection("Pelmo", "fonts");
    EXPECT_TRUE(store.listSection("Pelmo", "Fonts").isEmpty());
    EXPECT_EQ(store.read("Pelmo", "Colors2", "Time", ""), " 255");
}

TEST(SettingsStore, AFileThatIsNoSettingsIsSetAsideToldOnceAndKept) {
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
    };
    // The length is passed because the bytes include a zero, at which a plain C string would end:
    // 3 + 7 + 2 = 12.
    const QByteArray binary("\xff\xfe\x00garbage\x01\x02", 12);
    // The oversized file starts with valid settings, so its size is the only reason to refuse it:
    // 21 bytes of text and 65536 semicolons. A plain open of the FIFO would block until a writer
    // came, and /dev/zero never ends, so neither may simply be read to its end.
    const Case cases[] = {
        {"binary", [&](const QString& p) { writeFile(p, binary); }},
        {"over the size limit",
         [](const QString& p) {
             writeFile(p, "[Options]\nTimer=5000\n" + QByteArray(kSmallLimit.maxFileBytes, ';'));
         }},
        {"a FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p), 0600), 0); }},
        {"a device", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        IniSettingsStore store(dir.path(), kSmallLimit);
        const QString path = store.fileFor("Pelmo");
        c.make(path);
        // Noted before the store acts: for the device it is the link that has to be moved aside,
        // not what it points to.
        const bool link = QFileInfo(path).isSymLink();
        EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "fallback"), "fallback");
        const QStringList aside = setAside(dir.path());
        ASSERT_EQ(aside.size(), 1);
        const QString kept = dir.path() + "/" + aside[0];
        EXPECT_EQ(store.takeSetAside(), QStringList{kept});
        EXPECT_TRUE(store.takeSetAside().isEmpty()); // told once
        EXPECT_EQ(QFileInfo(kept).isSymLink(), link);
        if (c.what == std::string("binary")) {
            EXPECT_EQ(readFile(kept), binary);
        }
        EXPECT_TRUE(store.write("Pelmo", "Options", "Timer", "1000"));
        // The new file holds only the value written. Nothing from the file set aside is carried
        // over.
        EXPECT_EQ(readFile(path), "[Options]\nTimer=1000\n");
        EXPECT_EQ(setAside(dir.path()).size(), 1);
    }
}

TEST(SettingsStore, LinesItDoesNotUnderstandAreKeptNotSetAside) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    // The header lacks its closing bracket, so the line below it belongs to no Options section.
    // The write has to add a section of its own after these lines instead of repairing them.
    const QByteArray content("[Options\nTimer=5000\nthis line has no equals sign\n");
    writeFile(store.fileFor("Pelmo"), content);
    EXPECT_TRUE(store.write("Pelmo", "Options", "Graph", "2"));
    EXPECT_TRUE(setAside(dir.path()).isEmpty());
    EXPECT_TRUE(readFile(store.fileFor("Pelmo")).startsWith(content));
}

TEST(SettingsStore, AFileThatTurnsUnreadableWhileRunningIsNeverWrittenOver) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(store.write("Pelmo", "Options", "Timer", "5000"));
    // The zero byte makes the length necessary: 10 for the header line, 6 for Timer= and 3 for the
    // rest.
    const QByteArray damaged("[Options]\nTimer=\x00\x01\x02", 19);
    writeFile(store.fileFor("Pelmo"), damaged);
    // The store has good settings in memory at this point, yet it must look at the file again and
    // move the damaged one aside before it writes.
    EXPECT_TRUE(store.write("Pelmo", "Options", "Graph", "2"));
    const QStringList aside = setAside(dir.path());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(dir.path() + "/" + aside[0]), damaged);
    EXPECT_EQ(store.takeSetAside(), QStringList{dir.path() + "/" + aside[0]});
    EXPECT_EQ(store.read("Pelmo", "Options", "Graph", ""), "2");
}

TEST(SettingsStore, AHandWrittenFileIsRead) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path());
    QFile f(dir.path() + "/pelmo.conf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // In a key %20 is a space, so %200 and %201 are the keys space-0 and space-1, not one longer
    // escape. The sections and keys are in lower case, while the reads below use capitals.
    f.write("; my settings\n[options]\ntimer=15000\n[Drives]\n%200=C\n%201=D\n");
    f.close();
    IniSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "15000");
    EXPECT_EQ(store.read("Pelmo", "Drives", " 1", ""), "D");
    EXPECT_TRUE(setAside(dir.path()).isEmpty());
}

// A write reads the whole file, changes it and puts it back. If two of these overlapped, the later
// one would drop the other's key, and fewer than 2 * 150 = 300 keys would be left.
TEST(SettingsStore, TwoWritersAtOnceLoseNothing) {
    QTemporaryDir dir;
    const int count = 150;
    QProcess a, b;
    a.start(writerPath(), {dir.path(), "a", QString::number(count)});
    b.start(writerPath(), {dir.path(), "b", QString::number(count)});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    IniSettingsStore store(dir.path());
    EXPECT_EQ(store.listSection("Quillet", "Reminders").size(), 2 * count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(store.read("Quillet", "Reminders", QStringLiteral("a%1").arg(i), ""),
                  QStringLiteral("value %1 of a").arg(i));
        EXPECT_EQ(store.read("Quillet", "Reminders", QStringLiteral("b%1").arg(i), ""),
                  QStringLiteral("value %1 of b").arg(i));
    }
}

TEST(SettingsStore, AWriterKilledMidWayLeavesAWholeFileAndTheNextCleansUpAfterIt) {
    for (const bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchange" : "plain rename");
        QTemporaryDir dir;
        for (int round = 0; round < 5; ++round) {
            QProcess w;
            // The count is far more than the writer can finish before it is killed, so the kill
            // falls between two writes or within one.
            QStringList args{dir.path(), QStringLiteral("r%1_").arg(round), "100000"};
            if (!exchange)
                args << "no-exchange";
            w.start(writerPath(), args);
            ASSERT_TRUE(w.waitForStarted());
            // Killed once it is writing, however long a busy machine takes to start it, and at
            // another point of its writing each round.
            const QString first = QStringLiteral("r%1_0").arg(round);
            QElapsedTimer waited;
            waited.start();
            // A new store for each look reads the file afresh and shares no state with the one
            // checked after the kill.
            while (IniSettingsStore(dir.path()).read("Quillet", "Reminders", first, "").isEmpty()) {
                ASSERT_LT(waited.elapsed(), 60000) << "the writer never wrote";
                QThread::msleep(5);
            }
            // The rounds wait 0, 70, 140, 210 and 280 ms.
            QThread::msleep(70 * round);
            w.kill(); // SIGKILL
            w.waitForFinished();
            IniSettingsStore store(dir.path());
            const auto pairs = store.listSection("Quillet", "Reminders");
            // A half-written file would be set aside or show a value cut short. Neither may
            // happen, whichever step the kill interrupted.
            EXPECT_TRUE(setAside(dir.path()).isEmpty()) << "round " << round;
            for (const auto& [k, v] : pairs)
                EXPECT_TRUE(v.startsWith("value ")) << k.toStdString();
            // What the killed writer left beside the file goes with the next write.
            ASSERT_TRUE(store.write("Quillet", "Reminders", "after", "value after"));
            // Hidden and system entries are listed too, so a forgotten lock or temporary file
            // cannot go unnoticed.
            EXPECT_EQ(QDir(dir.path())
                          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot),
                      QStringList{"quillet.conf"})
                << "round " << round;
        }
    }
}

TEST(SettingsStore, AnEmptyLockLeftByAWriterKilledAsItBeganIsTakenOver) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    const QString lock = store.fileFor("Pelmo") + ".lock";
    writeFile(lock, {});
    // Made a few seconds ago: a writer starting now would have named itself in it at once.
    const timespec old[2] = {{::time(nullptr) - 5, 0}, {::time(nullptr) - 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), old, 0), 0);
    // The lock names no process whose end could be checked, so its age is what allows taking it
    // over.
    const platform::WriteResult w = store.write("Pelmo", "Options", "Timer", "5000");
    EXPECT_TRUE(w) << w.reason.toStdString();
    EXPECT_EQ(IniSettingsStore(dir.path()).read("Pelmo", "Options", "Timer", ""), "5000");
}

TEST(SettingsStore, WritingOneKeyLeavesEveryOtherLineAsItWas) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    // Mixes what a rewrite could easily normalise: one CRLF line, an escaped key with spaces
    // around its equals sign, a comment behind a value, a line that is no setting, a Latin-1 byte,
    // and no newline at the end.
    const QByteArray before = "; my notes on Pelmo\r\n"
                              "# the bar is elsewhere\n"
                              "\n"
                              "[Toggles]\n"
                              "On%20Top = Yes   ; keep it up\n"
                              "a line of my own\n"
                              "\n"
                              "[Form]\n"
                              "Caption=Caf\xe9\n"
                              "\n"
                              "; colours last\n"
                              "[Colors2]\n"
                              "Time=255";
    writeFile(store.fileFor("Pelmo"), before);
    // The byte 0xE9 is not valid UTF-8 here, so the value is read as Latin-1.
    EXPECT_EQ(store.read("Pelmo", "Form", "Caption", ""), QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(store.read("Pelmo", "Toggles", "On Top", ""), "Yes");

    // Only the value itself is exchanged; the spelling of the key, the spaces and the comment
    // behind it stay.
    EXPECT_TRUE(store.write("Pelmo", "toggles", "on top", "No"));
    // A new key goes behind the last setting of its section, ahead of the blank line. The quotes
    // keep its leading space from being trimmed when it is read.
    EXPECT_TRUE(store.write("Pelmo", "Form", "Top", " 600"));
    // A new section goes to the end. The last line first gets the newline it lacked, and a blank
    // line separates the two. In a key the leading space is written as %20.
    EXPECT_TRUE(store.write("Pelmo", "Drives", " 0", "C"));
    EXPECT_EQ(readFile(store.fileFor("Pelmo")), "; my notes on Pelmo\r\n"
                                                "# the bar is elsewhere\n"
                                                "\n"
                                                "[Toggles]\n"
                                                "On%20Top = No   ; keep it up\n"
                                                "a line of my own\n"
                                                "\n"
                                                "[Form]\n"
                                                "Caption=Caf\xe9\n"
                                                "Top=\" 600\"\n"
                                                "\n"
                                                "; colours last\n"
                                                "[Colors2]\n"
                                                "Time=255\n"
                                                "\n"
                                                "[Drives]\n"
                                                "%200=C\n");
}

TEST(SettingsStore, SectionsDifferingOnlyInCaseAreOne) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    writeFile(store.fileFor("Pelmo"), "[Options]\nTimer=1000\n[Form]\nTop=1\n[OPTIONS]\nGraph=2\n");
    EXPECT_EQ(store.read("Pelmo", "options", "Timer", ""), "1000");
    EXPECT_EQ(store.read("Pelmo", "Options", "Graph", ""), "2");
    EXPECT_EQ(store.listSection("Pelmo", "Options").size(), 2);
    // A key is changed in the part of the section where it stands: Graph under the second header,
    // Timer under the first. Neither moves to the other, although the two headers count as one
    // section.
    EXPECT_TRUE(store.write("Pelmo", "Options", "Graph", "0"));
    EXPECT_TRUE(store.write("Pelmo", "OPTIONS", "Timer", "2000"));
    EXPECT_EQ(readFile(store.fileFor("Pelmo")),
              "[Options]\nTimer=2000\n[Form]\nTop=1\n[OPTIONS]\nGraph=0\n");
    // Deleting removes both parts and leaves the section between them.
    store.deleteSection("Pelmo", "options");
    EXPECT_EQ(readFile(store.fileFor("Pelmo")), "[Form]\nTop=1\n");
}

TEST(SettingsStore, AnEditMadeWhileTheProgramRunsIsKept) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(store.write("Pelmo", "Options", "Timer", "5000"));
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "5000");
    // The value the store remembers still matches, but the file has grown by a comment and a key.
    // The next write must start from these bytes and not from what was read before.
    writeFile(store.fileFor("Pelmo"), "[Options]\nTimer=5000\n; added by hand\nGraph=0\n");
    EXPECT_TRUE(store.write("Pelmo", "Options", "Timer", "1000"));
    EXPECT_EQ(readFile(store.fileFor("Pelmo")),
              "[Options]\nTimer=1000\n; added by hand\nGraph=0\n");
}

TEST(SettingsStore, HeldReadsLookAtTheFileOnceAndStillSeeTheirOwnWrites) {
    QTemporaryDir dir;
    // Each look at the file leaves a mark in the log: the check runs in another process.
    const std::string log = QFile::encodeName(dir.path() + "/looks").toStdString();
    IniSettingsStore store(dir.path() + "/conf", {}, [log](const std::string& path) {
        // The log grows by one byte for each look, so its size is a count that works across
        // processes. O_APPEND keeps one mark from overwriting another.
        const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        (void)!::write(fd, "x", 1);
        ::close(fd);
        return platform::statVolume(path);
    });
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/conf"));
    writeFile(store.fileFor("Pelmo"), "[Options]\nTimer=5000\nGraph=1\n");
    const auto looks = [&] { return readFile(QFile::decodeName(log.c_str())).size(); };

    store.holdReads(true);
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "5000");
    // The count is taken after the first held read, which is allowed its look. The 50 reads that
    // follow must add none.
    const auto first = looks();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(store.read("Pelmo", "Options", "Graph", ""), "1");
    EXPECT_EQ(looks(), first);
    // An edit by hand is seen once the hold ends; the store's own write at once.
    writeFile(store.fileFor("Pelmo"), "[Options]\nTimer=1000\nGraph=1\n");
    // The edit on disk is hidden by the hold, so the old value is the right answer here.
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "5000");
    EXPECT_TRUE(store.write("Pelmo", "Error", "Show", "No"));
    EXPECT_EQ(store.read("Pelmo", "Error", "Show", ""), "No");
    store.holdReads(false);
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "1000");
    // Ending the hold must lead to a new look, or the edited value could not have been seen.
    EXPECT_GT(looks(), first);
}

TEST(SettingsStore, TheRevisionMovesWithEveryChangeWhoeverMakesIt) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    IniSettingsStore otherProgram(dir.path());
    const QString none = store.revision("Quillet");
    // Even without a file the revision is not empty, because an empty one is kept for the case
    // where the store cannot tell.
    EXPECT_FALSE(none.isEmpty());
    EXPECT_TRUE(store.write("Quillet", "Reminders", "202612131100", "Nlater"));
    const QString first = store.revision("Quillet");
    EXPECT_NE(first, none);
    EXPECT_EQ(store.read("Quillet", "Reminders", "202612131100", ""), "Nlater");
    // Reading leaves the revision alone, so a program can compare it to find out whether anything
    // changed.
    EXPECT_EQ(store.revision("Quillet"), first);
    EXPECT_TRUE(otherProgram.write("Quillet", "Reminders", "202612130930", "Nmissed"));
    EXPECT_NE(store.revision("Quillet"), first);
}

TEST(SettingsStore, ASymlinkedFileStaysALinkAndItsTargetIsWritten) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path() + "/pelmo");
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/pelmo"));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/dotfiles"));
    const QString target = dir.path() + "/dotfiles/pelmo.conf";
    writeFile(target, "; mine\n[Options]\nTimer=5000\n");
    // The target is relative to the folder of the link. The store has to resolve it from there,
    // and a new file put in the link's own place would cut the connection to the target.
    ASSERT_TRUE(QFile::link("../dotfiles/pelmo.conf", store.fileFor("Pelmo")));
    EXPECT_TRUE(store.write("Pelmo", "Options", "Timer", "1000"));
    EXPECT_TRUE(QFileInfo(store.fileFor("Pelmo")).isSymLink());
    EXPECT_EQ(readFile(target), "; mine\n[Options]\nTimer=1000\n");
}

TEST(SettingsStore, AWriteThatChangesNothingLeavesTheFileAlone) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_TRUE(store.write("Pelmo", "Drive Letters", "D", "/home"));
    const QString path = store.fileFor("Pelmo");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path), &before), 0);
    // The same value under another spelling of its names, then two deletions of things that are
    // not there: none is a change. The unchanged inode shows that the file was not replaced.
    EXPECT_TRUE(store.write("PELMO", "drive letters", "d", "/home"));
    store.deleteKey("Pelmo", "Drive Letters", "E");
    store.deleteSection("Pelmo", "Fonts");
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // a write replaces the file with a new one
}

// Files of earlier versions were written by QSettings: each reads what the other wrote.
TEST(SettingsStore, ValuesReadTheSameByQSettingsBothWays) {
    const QStringList texts = {
        " 5",
        "5000",
        "",
        "a=b",
        "semi;colon",
        "comma, list",
        "\"quoted\"",
        "back\\slash",
        "tab\there",
        "line\nfeed",
        "@at",
        "caf\u00e9 \u65e5",
        "trailing ",
        "  both  ",
        "\x01"
        "0ctl",
        "%25 percent",
        "[bracket]",
        "'single'",
        "smile \U0001F600",
    };
    const QStringList keys = {" 0", "On Top", "DS 5", "for/ward", "back\\slash", "caf\u00e9"};
    QTemporaryDir dir;
    const QString oldFile = dir.path() + "/old/pelmo.conf";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/old"));
    {
        // QSettings writes its file at the latest when it is destroyed, which is why it lives in a
        // block of its own that ends before the store reads.
        QSettings old(oldFile, QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i) {
            // The keys repeat after six texts, so the index is appended to make them unique: text
            // 7 gets the key On Top7.
            const QString key = keys[i % keys.size()] + QString::number(i);
            // QSettings takes a slash or a backslash in a key as a group separator, so both are
            // passed as escapes. The percent sign is replaced first, or the signs of the other two
            // escapes would be escaped again.
            old.setValue(
                "Odd%2Fsection/" +
                    QString(key).replace("%", "%25").replace("/", "%2F").replace("\\", "%5C"),
                texts[i]);
        }
    }
    IniSettingsStore fromOld(dir.path() + "/old");
    IniSettingsStore ours(dir.path() + "/new");
    for (int i = 0; i < texts.size(); ++i) {
        const QString key = keys[i % keys.size()] + QString::number(i);
        EXPECT_EQ(fromOld.read("Pelmo", "odd/section", key, "<missing>"), texts[i]) << i;
        EXPECT_TRUE(ours.write("Pelmo", "Odd/section", key, texts[i]));
    }
    // The same escapes are needed to ask QSettings for the keys in the file the store wrote.
    QSettings reader(ours.fileFor("Pelmo"), QSettings::IniFormat);
    reader.beginGroup("Odd%2Fsection");
    for (int i = 0; i < texts.size(); ++i) {
        const QString key = keys[i % keys.size()] + QString::number(i);
        EXPECT_EQ(
            reader.value(QString(key).replace("%", "%25").replace("/", "%2F").replace("\\", "%5C"))
                .toString(),
            texts[i])
            << i;
    }
    EXPECT_EQ(fromOld.listSection("Pelmo", "ODD/SECTION").size(), texts.size());
}

TEST(SettingsStore, AFailedWriteSaysWhy) {
    QTemporaryDir dir;
    // The name of the settings folder is taken by a plain file, so the folder can be neither found
    // nor made.
    writeFile(dir.path() + "/pelmo", "a file where the folder should be");
    IniSettingsStore store(dir.path() + "/pelmo");
    const platform::WriteResult w = store.write("Quillet", "Reminders", "202612241405", "Nx");
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.reason.endsWith("is a file, not a folder.")) << w.reason.toStdString();
    EXPECT_EQ(store.read("Quillet", "Reminders", "202612241405", "none"), "none");

    // Braces, because with parentheses this line would declare a function. A store without a
    // folder refuses writes and answers reads with the default.
    IniSettingsStore none{QString()};
    EXPECT_FALSE(none.write("Pelmo", "Options", "Timer", "1"));
    EXPECT_EQ(none.read("Pelmo", "Options", "Timer", "5000"), "5000");
}

TEST(SettingsStore, WithoutHomeOrConfigFolderNothingGoesToTheRoot) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    const QString folder = platform::defaultSettingsFolder();
    // A relative path would depend on the working folder, so it must not be taken as the settings
    // folder.
    qputenv("XDG_CONFIG_HOME", "relative/path");
    const QString relative = platform::defaultSettingsFolder();
    // The environment is put back before anything is checked, so a failed check cannot leave it
    // changed for later tests. A null value means the variable was not set, which differs from
    // being set to nothing.
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
    for (const QString& f : {folder, relative}) {
        // An empty HOME joined with /.config would give a folder at the root. No folder at all is
        // an accepted answer, such a one is not.
        EXPECT_TRUE(f.isEmpty() || (QDir::isAbsolutePath(f) && !f.startsWith("/.config")))
            << f.toStdString();
    }
}

TEST(SettingsStore, CharactersBeyondTheFirstPlaneRoundTripInSectionsKeysAndValues) {
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    const QString cake = QString::fromUtf8("\xF0\x9F\x8E\x82");
    // Besides whole characters beyond 16 bits these hold a byte order mark at the start and one
    // behind an escape, which a decoder might swallow, and single halves of a pair, which have no
    // UTF-8 form.
    const QStringList texts = {
        "NMum  birthday " + clef,
        cake + "x",
        QString(QChar(0xFEFF)) + "at the start",
        "after an escape\t" + QString(QChar(0xFEFF)),
        "half a pair " + QString(QChar(0xD83D)) + " alone",
        QString(QChar(0xDF82)) + "a",
    };
    QTemporaryDir dir;
    {
        IniSettingsStore store(dir.path());
        for (const QString& t : texts)
            ASSERT_TRUE(store.write("Pelmo", t, t, t)) << t.toStdString();
    }
    // Stored as UTF-8 text, as a person reading the file would expect.
    const QByteArray file = readFile(dir.path() + "/pelmo.conf");
    // The two spaces inside the value need no quotes, and the clef stands there as its four UTF-8
    // bytes.
    EXPECT_TRUE(file.contains("=NMum  birthday \xF0\x9D\x84\x9E\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\n\xF0\x9F\x8E\x82x=\xF0\x9F\x8E\x82x\n")) << file.toStdString();
    IniSettingsStore reopened(dir.path());
    for (const QString& t : texts) {
        EXPECT_EQ(reopened.read("Pelmo", t, t, "<missing>"), t) << t.toStdString();
        const platform::SettingPairs pairs = reopened.listSection("Pelmo", t);
        ASSERT_EQ(pairs.size(), 1) << t.toStdString();
        EXPECT_EQ(pairs[0].first, t);
    }
}

TEST(SettingsStore, NamesEscapedHalfByHalfStillRead) {
    QTemporaryDir dir;
    // Each half of the pair is escaped separately. D83C and DF82 have to be joined again into the
    // one character U+1F382, in the section name as well as in the key.
    writeFile(dir.path() + "/pelmo.conf", "[%UD83C%UDF82s]\n%UD83C%UDF82x=1\n");
    IniSettingsStore store(dir.path());
    const QString cake = QString::fromUtf8("\xF0\x9F\x8E\x82");
    EXPECT_EQ(store.read("Pelmo", cake + "s", cake + "x", ""), "1");
}

TEST(SettingsStore, AValueIsDecodedOnItsOwnNotWithTheRestOfItsLine) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    // The comment holds a Latin-1 byte, so the line as a whole is not valid UTF-8. Falling back to
    // Latin-1 for all of it would garble the new value, which is written in UTF-8.
    writeFile(store.fileFor("Pelmo"), "[Form]\nCaption=old ; caf\xe9, noted in Latin-1\n");
    const QString text = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xF0\x9D\x84\x9E");
    EXPECT_TRUE(store.write("Pelmo", "Form", "Caption", text));
    EXPECT_EQ(readFile(store.fileFor("Pelmo")),
              "[Form]\nCaption=" + text.toUtf8() + " ; caf\xe9, noted in Latin-1\n");
    IniSettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.read("Pelmo", "Form", "Caption", ""), text);
}

TEST(SettingsStore, AStoreAtTheOldSizeLimitTakesOneMoreReminder) {
    QTemporaryDir dir;
    const qint64 oldLimit = 1024 * 1024;
    QByteArray content = "[Reminders]\n";
    int count = 0;
    while (content.size() < oldLimit - 64) {
        content += QByteArray::number(200001010000LL + count) + "=Nreminder " +
                   QByteArray::number(count) + '\n';
        ++count;
    }
    // A comment line of semicolons fills the file to exactly 1048576 bytes, one of them the
    // newline. The loop stops early enough to leave room for it.
    content += QByteArray(oldLimit - 1 - content.size(), ';') + '\n';
    ASSERT_EQ(content.size(), oldLimit);
    writeFile(dir.path() + "/quillet.conf", content);
    {
        IniSettingsStore store(dir.path());
        // Takes the file past the former size, so it has to be within the limit that both the
        // write and the next read use.
        ASSERT_TRUE(store.write("Quillet", "Reminders", "209912312359", "Nthe one more"));
    }
    IniSettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.listSection("Quillet", "Reminders").size(), count + 1);
    EXPECT_EQ(reopened.read("Quillet", "Reminders", "200001010000", ""), "Nreminder 0");
    EXPECT_EQ(reopened.read("Quillet", "Reminders", "209912312359", ""), "Nthe one more");
    EXPECT_TRUE(setAside(dir.path()).isEmpty());
    EXPECT_TRUE(reopened.takeSetAside().isEmpty());
}

TEST(SettingsStore, AWriteThatWouldCrossTheSizeLimitIsRefusedAndTheFileKept) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path(), kSmallLimit);
    const QString path = store.fileFor("Quillet");
    QByteArray content = "[Reminders]\n";
    int count = 0;
    // Each line takes 23 bytes, so the loop ends with at least 18 and at most 40 bytes left below
    // the limit.
    for (; content.size() < kSmallLimit.maxFileBytes - 40; ++count)
        content += QByteArray::number(200001010000LL + count) + "=Nreminder\n";
    writeFile(path, content);

    // As a setting this takes 12 + 1 + 61 + 1 = 75 bytes, more than the space left.
    const QString big = "N" + QString(60, 'x');
    const platform::WriteResult one = store.write("Quillet", "Reminders", "209912312359", big);
    EXPECT_FALSE(one);
    EXPECT_TRUE(one.reason.contains(path)) << one.reason.toStdString();
    // The first of these two would fit by itself with its 15 bytes. The batch is refused as a
    // whole, so it must not be written either.
    const platform::WriteResult both = store.writeAll(
        "Quillet", {{"Reminders", "209912312358", "N"}, {"Reminders", "209912312359", big}});
    EXPECT_FALSE(both);
    EXPECT_EQ(readFile(path), content);

    IniSettingsStore reopened(dir.path(), kSmallLimit);
    EXPECT_EQ(reopened.listSection("Quillet", "Reminders").size(), count);
    EXPECT_TRUE(setAside(dir.path()).isEmpty());
}

namespace {

// Makes opening a file fail for a while with an error that passes.
struct OpenBlocker {
    // A case for the trace, with the step that starts the trouble and the one that ends it. The
    // test calls unblock before it checks, since its own file access would fail too.
    const char* what;
    std::function<void(const QString& path)> block;
    std::function<void()> unblock;
};

// Another program's lease (file-sharing servers take them): opening the file would wait for
// it, so an open that must not wait fails with EWOULDBLOCK.
OpenBlocker leaseBlocker() {
    // Both functions share this descriptor, which has to outlive the call that makes them.
    auto fd = std::make_shared<int>(-1);
    return {"a lease",
            [fd](const QString& path) {
                *fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
                // A write lease is granted only while nobody else has the file open, so block must
                // run when the store holds no descriptor on it.
                ASSERT_GE(*fd, 0);
                // The lease's break is told with this signal, which nothing here handles.
                ASSERT_EQ(::fcntl(*fd, F_SETSIG, SIGURG), 0);
                // The signal is chosen before the lease is taken: the default, SIGIO, would end
                // the process, while SIGURG is ignored.
                ASSERT_EQ(::fcntl(*fd, F_SETLEASE, F_WRLCK), 0);
            },
            [fd] {
                (void)::fcntl(*fd, F_SETLEASE, F_UNLCK);
                ::close(*fd);
            }};
}

// No descriptor left for the process: EMFILE.
OpenBlocker descriptorBlocker() {
    auto old = std::make_shared<rlimit>();
    return {"no descriptor left",
            [old](const QString&) {
                ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, old.get()), 0);
                // Opening a file gives the lowest free number. With 0 to 6 in use that is 7, and a
                // limit of 7 then allows no new descriptor while the open ones go on working.
                const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                ASSERT_GE(lowestFree, 0);
                ::close(lowestFree);
                rlimit none = *old;
                // Only the soft limit is lowered. The hard limit stays, so unblock can raise the
                // soft one again without special rights.
                none.rlim_cur = static_cast<rlim_t>(lowestFree);
                ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
            },
            [old] { ::setrlimit(RLIMIT_NOFILE, old.get()); }};
}

} // namespace

TEST(SettingsStore, AFileThatCannotBeOpenedJustNowIsNeverSetAside) {
    for (const OpenBlocker& blocker : {leaseBlocker(), descriptorBlocker()}) {
        SCOPED_TRACE(blocker.what);
        QTemporaryDir dir;
        IniSettingsStore store(dir.path(), kSmallLimit);
        const QString path = store.fileFor("Pelmo");
        ASSERT_TRUE(store.write("Pelmo", "Options", "Timer", "5000"));
        ASSERT_EQ(store.read("Pelmo", "Options", "Timer", ""), "5000");
        // The disk now differs from what the store last read, so the answer below shows which of
        // the two it came from.
        writeFile(path, "[Options]\nTimer=15000\n");

        blocker.block(path);
        const QString whileBlocked = store.read("Pelmo", "Options", "Timer", "default");
        const platform::WriteResult w = store.write("Pelmo", "Options", "Graph", "2");
        blocker.unblock();

        EXPECT_EQ(whileBlocked, "5000"); // the settings last read stand
        // Writing on top of the remembered settings would lose the 15000 on disk. An error that
        // passes is a reason to refuse the write, not to replace the file.
        EXPECT_FALSE(w);
        EXPECT_FALSE(w.reason.isEmpty());
        EXPECT_TRUE(setAside(dir.path()).isEmpty());
        EXPECT_TRUE(store.takeSetAside().isEmpty());
        EXPECT_EQ(readFile(path), "[Options]\nTimer=15000\n");
        EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "15000");
        EXPECT_TRUE(store.write("Pelmo", "Options", "Graph", "2"));
    }
}

TEST(SettingsStore, AFileNotReadYetSaysWhyUntilItIsRead) {
    StuckSwitch mount;
    const OpenBlocker stuck{"stuck mount", [&](const QString&) { mount.stick(); },
                            [&] { mount.release(); }};
    for (const OpenBlocker& blocker : {stuck, leaseBlocker(), descriptorBlocker()}) {
        SCOPED_TRACE(blocker.what);
        QTemporaryDir dir;
        platform::StoreLimits limits = kSmallLimit;
        // Shortens the wait for a check that does not return, so the stuck case ends soon.
        limits.folderAnswer = std::chrono::milliseconds(200);
        IniSettingsStore store(dir.path(), limits, mount.call());
        const QString path = store.fileFor("Pelmo");
        writeFile(path, "[Options]\nTimer=15000\n");

        blocker.block(path);
        // Unlike in the test before, nothing has been read yet. The default is all the store can
        // give, and unreadReason tells the caller that it is not the user's setting.
        EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "default"), "default");
        EXPECT_TRUE(store.unreadReason("Pelmo").contains(path));
        blocker.unblock();

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // A held check returns only some time after the marker is removed, so the read is
        // repeated, for a minute at most.
        while (store.read("Pelmo", "Options", "Timer", "default") == "default" &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "default"), "15000");
        EXPECT_EQ(store.unreadReason("Pelmo"), "");
    }
}

TEST(SettingsStore, AStoppedWritersLockFailsAWholeSaveOnceAndAnEndedOnesIsTakenOver) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path(), kSmallLimit);
    QProcess holder;
    holder.start(writerPath(), {dir.path(), "--hold", "Pelmo"});
    // The helper reports on its output once it has the lock. Starting the save earlier could let
    // it through.
    ASSERT_TRUE(holder.waitForReadyRead(60000));
    ASSERT_EQ(holder.readAllStandardOutput(), "held\n");

    QList<platform::SettingWrite> save;
    for (int i = 0; i < 64; ++i)
        save.append({"Fonts", QStringLiteral("%1N").arg(i), "Arial"});
    QElapsedTimer clock;
    clock.start();
    platform::WriteResult w;
    const double cpuMs = threadCpuMs([&] { w = store.writeAll("Pelmo", save); });
    const qint64 waited = clock.elapsed();
    // The wait sleeps: a wait that spun would take the whole wait in CPU time.
    EXPECT_LT(cpuMs, kSmallLimit.wait.count() / 5.0);
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.reason.contains(QString::number(holder.processId()))) << w.reason.toStdString();
    // One wait for the whole save, not one for each key.
    EXPECT_LT(waited, 16 * kSmallLimit.wait.count());
    EXPECT_FALSE(QFile::exists(store.fileFor("Pelmo")));

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(60000));
    // The killed holder left its lock behind. Its process is gone, so the same save now succeeds.
    EXPECT_TRUE(store.writeAll("Pelmo", save));
    IniSettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.listSection("Pelmo", "Fonts").size(), save.size());
}

TEST(SettingsStore, WaitingOnALockWithoutANameThatALiveWriterHoldsSleeps) {
    // As a writer of an older version holds it just as it begins: made, locked, not named yet.
    QTemporaryDir dir;
    IniSettingsStore store(dir.path(), kSmallLimit);
    const QString lock = store.fileFor("Pelmo") + ".lock";
    writeFile(lock, {});
    const int held = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An flock belongs to the open file and not to the process, so the store is held off even
    // though the lock is taken by its own process.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    platform::WriteResult w;
    const double cpuMs = threadCpuMs([&] { w = store.write("Pelmo", "Options", "Timer", "5000"); });
    ::close(held);
    EXPECT_FALSE(w);
    // With no process named in the lock the message cannot give a number, unlike in the test
    // before.
    EXPECT_EQ(w.reason, "Another program holds the settings.");
    EXPECT_LT(cpuMs, kSmallLimit.wait.count() / 5.0);
    EXPECT_FALSE(QFile::exists(store.fileFor("Pelmo")));
    // Once its holder lets go, it is taken over.
    EXPECT_TRUE(store.write("Pelmo", "Options", "Timer", "5000"));
}

TEST(SettingsStore, AFolderThatRefusesFilesIsNamedWithItsRealReason) {
    // The scripts get the folder as $1. The second fills a 64 kB file system until head fails, and
    // the colon after it makes the step count as done all the same, so that only a failed mount
    // leads to exit code 77.
    const struct {
        const char* what;
        const char* setup;
        const char* reason;
    } cases[] = {
        {"read-only", R"(mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" "$1")",
         "Read-only file system"},
        {"full",
         R"(mount -t tmpfs -o size=64k tmpfs "$1" && { head -c 1M /dev/zero >"$1/fill"; :; })",
         "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The reasons are compared in English, so the writer must not translate them.
        env.insert("LC_ALL", "C");
        writer.setProcessEnvironment(env);
        // A mount namespace of its own, where the folder can be made read-only or full.
        const QString script = QString::fromLatin1(c.setup) + R"( 2>/dev/null || exit 77
exec "$2" "$1" k 1)";
        // The word after the script becomes $0, which makes the folder $1 and the writer $2. With
        // -r the user counts as root inside, which allows the mounts without being root outside.
        writer.start("unshare", {"-rm", "sh", "-c", script, "sh", dir.path(), writerPath()});
        if (!writer.waitForStarted() || !writer.waitForFinished(60000) || writer.exitCode() == 77)
            GTEST_SKIP() << "no mount namespace to be had here";
        const QString stderrText = QString::fromLocal8Bit(writer.readAllStandardError());
        EXPECT_EQ(writer.exitCode(), 1);
        EXPECT_TRUE(stderrText.contains(c.reason)) << stderrText.toStdString();
    }
}

TEST(SettingsStore, LinesAnEditorAppendsWhileTheStoreWritesAreKept) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    ASSERT_TRUE(store.write("Quillet", "Reminders", "first", "kept"));
    const QByteArray path = QFile::encodeName(store.fileFor("Quillet"));
    std::atomic<bool> stop{false};
    std::atomic<int> appended{0};
    std::atomic<bool> openFailed{false};
    // As `echo LINE >>FILE` in a loop: no lock, one open, write and close per line, paced so
    // that the lines keep coming while the store writes.
    std::thread editor([&] {
        for (int i = 0; !stop && i < 5000; ++i) {
            const QByteArray line = "hand" + QByteArray::number(i) + "=kept\n";
            // Without O_CREAT the open fails if the name is absent even for a moment. The editor
            // therefore also checks that the file stays in place while it is being replaced.
            const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (fd < 0) {
                openFailed = true;
                return;
            }
            const bool whole = ::write(fd, line.constData(), line.size()) == line.size();
            ::close(fd);
            if (!whole) {
                openFailed = true;
                return;
            }
            // Counted only after the whole line is written and the file closed, so every line up
            // to this number must be found at the end.
            appended = i + 1;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    // Waits for the first line, so that the writes below run while the editor is at work.
    while (appended == 0 && !openFailed)
        std::this_thread::yield();
    const int writes = 40;
    for (int i = 0; i < writes; ++i)
        EXPECT_TRUE(store.write("Quillet", "Reminders", QStringLiteral("store%1").arg(i), "kept"));
    stop = true;
    editor.join();
    ASSERT_FALSE(openFailed);

    IniSettingsStore reopened(dir.path());
    int lost = 0;
    for (int i = 0; i < appended; ++i)
        lost +=
            reopened.read("Quillet", "Reminders", QStringLiteral("hand%1").arg(i), "") != "kept";
    EXPECT_EQ(lost, 0) << "of " << appended << " lines";
    for (int i = 0; i < writes; ++i)
        EXPECT_EQ(reopened.read("Quillet", "Reminders", QStringLiteral("store%1").arg(i), ""),
                  "kept");
}

TEST(SettingsFile, ALineFromAnEditorHeldUpOnItsWayInIsKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillet.conf");
    const platform::SettingsFileRead was = writtenAndRead(path, "[Reminders]\nfirst=kept\n");
    ASSERT_EQ(was.state, platform::SettingsFileRead::State::Read);
    // The editor found the file by its name before it is replaced, and reaches it only after.
    const int found = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    ASSERT_GE(found, 0);
    const QByteArray reopen = "/proc/self/fd/" + QByteArray::number(found);
    const auto append = [&](const QByteArray& line) {
        const int fd = ::open(reopen.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const bool whole = fd >= 0 && ::write(fd, line.constData(), line.size()) == line.size();
        ::close(fd);
        return whole;
    };
    // Comes after the content in was and before the replacement, so the file is no longer as the
    // store read it.
    ASSERT_TRUE(append("busy=kept\n"));
    std::thread editor([&] {
        // Ends when the name leads to a file other than the one first read, which means the
        // replacement is in place. The line then goes into the old file.
        while (platform::readSettingsFile(path, 1 << 20).stamp.sameFile(was.stamp))
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(append("late=kept\n"));
    });
    // The given text lacks both added lines. The time passed in leaves room for a line that
    // arrives in the old file 2 ms after the swap.
    const platform::ReplaceResult r = platform::replaceSettingsFile(
        path, was, "[Reminders]\nfirst=kept\nstore=kept\n", std::chrono::milliseconds(1500));
    editor.join();
    ::close(found);
    EXPECT_EQ(r.state, platform::ReplaceResult::State::Replaced);
    EXPECT_EQ(readFile(path), "[Reminders]\nfirst=kept\nstore=kept\nbusy=kept\nlate=kept\n");
}

namespace {

// Runs `body` on a thread that sees a file system without RENAME_EXCHANGE.
void withoutExchange(const std::function<void()>& body) {
    // The refusal stays with the thread that asks for it, so a thread of its own is used and
    // ended. If asking fails, the ASSERT leaves the lambda and body does not run.
    std::thread thread([&] {
        ASSERT_TRUE(refuseRenameExchange());
        body();
    });
    thread.join();
}

// Replaces a file an editor appended a line to, on a file system with or without the exchange;
// with `room`, a disk that holds that many bytes more than the new file takes.
platform::ReplaceResult replaceAfterAnAppend(const QString& path, const QByteArray& ours,
                                             std::optional<rlim_t> room, bool exchange) {
    const platform::SettingsFileRead was = writtenAndRead(path, "[Reminders]\nfirst=kept\n");
    EXPECT_EQ(was.state, platform::SettingsFileRead::State::Read);
    QFile editor(path);
    // The line is added after the read and before the replacement, so was no longer describes the
    // file.
    EXPECT_TRUE(editor.open(QIODevice::Append));
    editor.write("hand=kept\n");
    editor.close();
    rlimit old{};
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit full = old;
    // For a new text of 33 bytes and a room of 3 no file may grow beyond 36. The new text fits,
    // but with the 10 bytes of the added line it would need 43.
    if (room)
        full.rlim_cur = static_cast<rlim_t>(ours.size()) + *room;
    // Passing the limit raises SIGXFSZ, which ends a process by default. Ignored, it lets the
    // write fail with an error instead. It is set before the limit and put back after the limit is
    // lifted.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    platform::ReplaceResult r;
    const auto replace = [&] {
        r = platform::replaceSettingsFile(path, was, ours, std::chrono::milliseconds(250));
    };
    if (exchange)
        replace();
    else
        withoutExchange(replace);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    return r;
}

} // namespace

TEST(SettingsFile, LinesThatCannotBeCarriedOverKeepTheOldFileAndFailTheWrite) {
    // The new file fits, but the appended line does not: the disk is full just then.
    for (const bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchange" : "plain rename");
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillet.conf");
        const platform::ReplaceResult r =
            replaceAfterAnAppend(path, "[Reminders]\nfirst=kept\nstore=new\n", 3, exchange);
        EXPECT_EQ(r.state, platform::ReplaceResult::State::Failed);
        EXPECT_FALSE(r.why.isEmpty());
        // The file keeps its old content with the editor's line and has nothing of the new one,
        // and no temporary file stays beside it.
        EXPECT_EQ(readFile(path), "[Reminders]\nfirst=kept\nhand=kept\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Quillet.conf"});
    }
}

TEST(SettingsFile, WithoutTheExchangeAppendedLinesAreCarriedAndNothingIsLeftBeside) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillet.conf");
    const platform::ReplaceResult r =
        replaceAfterAnAppend(path, "[Reminders]\nfirst=kept\nstore=new\n", std::nullopt, false);
    EXPECT_EQ(r.state, platform::ReplaceResult::State::Replaced);
    EXPECT_EQ(readFile(path), "[Reminders]\nfirst=kept\nstore=new\nhand=kept\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Quillet.conf"});
}

TEST(SettingsStore, AKeyWithoutANameIsRefusedNotLost) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    EXPECT_FALSE(store.write("Pelmo", "Options", "", "1"));
    // The valid setting in the same batch is not written either, as the check that no file exists
    // shows.
    EXPECT_FALSE(store.writeAll("Pelmo", {{"Options", "Timer", "1000"}, {"Options", "", "1"}}));
    EXPECT_FALSE(QFile::exists(store.fileFor("Pelmo")));
}

TEST(SettingsStore, AFolderThatStopsAnsweringIsNeverTouchedAndFailsASaveWithItsReason) {
    QTemporaryDir dir;
    StuckSwitch mount;
    platform::StoreLimits limits = kSmallLimit;
    limits.folderAnswer = std::chrono::milliseconds(200);
    IniSettingsStore store(dir.path(), limits, mount.call());
    const QString path = store.fileFor("Pelmo");
    // Written and read while the mount still answers, so the store has settings to fall back on.
    ASSERT_TRUE(store.write("Pelmo", "Options", "Timer", "5000"));
    EXPECT_FALSE(store.revision("Pelmo").isEmpty());

    mount.stick();
    // Changed behind the store's back: a read that looked at the file would see it.
    writeFile(path, "[Options]\nTimer=15000\n");
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "default"), "5000");
    EXPECT_EQ(store.listSection("Pelmo", "Options"), (platform::SettingPairs{{"Timer", "5000"}}));
    EXPECT_EQ(store.unreadReason("Pelmo"), ""); // what it gives was read
    QList<platform::SettingWrite> save;
    for (int i = 0; i < 16; ++i)
        save.append({"Fonts", QStringLiteral("%1N").arg(i), "Arial"});
    // All 16 keys go in one call, and the reason names the file that did not answer.
    const platform::WriteResult w = store.writeAll("Pelmo", save);
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.reason.contains(path + " does not answer")) << w.reason.toStdString();
    EXPECT_FALSE(store.write("Pelmo", "Options", "Graph", "2"));
    // Neither the last revision nor a new one, so a caller cannot take silence for an unchanged
    // file.
    EXPECT_EQ(store.revision("Pelmo"), ""); // cannot tell
    EXPECT_EQ(readFile(path), "[Options]\nTimer=15000\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"pelmo.conf"});
    EXPECT_TRUE(store.takeSetAside().isEmpty());

    // Once the mount answers again, so does the store.
    mount.release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The call held so far has to come back first, so the write may still be refused for a short
    // time.
    while (!store.write("Pelmo", "Options", "Graph", "2") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The value changed on disk is kept, and Graph is added to it. The 5000 still in memory must
    // not be written back.
    EXPECT_EQ(readFile(path), "[Options]\nTimer=15000\nGraph=2\n");
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "default"), "15000");
}

TEST(SettingsStore, AFileLinkedIntoAMountThatDoesNotAnswerIsNeverTouched) {
    QTemporaryDir dir;
    const QString elsewhere = dir.path() + "/stuck/pelmo.conf";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/stuck"));
    writeFile(elsewhere, "[Options]\nTimer=5000\n");
    const QString folder = dir.path() + "/pelmo";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(elsewhere, folder + "/pelmo.conf"));
    platform::StoreLimits limits = kSmallLimit;
    limits.folderAnswer = std::chrono::milliseconds(200);
    // Calls through the link are held, as on the mount it leads to; the folder answers.
    IniSettingsStore store(folder, limits, [](const std::string& path) {
        // For a path that is no link readlink returns -1, so the loop is skipped and the check
        // goes through. For the link into the stuck folder it pauses for good, and a signal only
        // starts the next pause.
        std::array<char, 4096> target{};
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size() - 1);
        while (n > 0 && std::string_view(target.data(), n).find("/stuck/") != std::string::npos)
            ::pause();
        return platform::statVolume(path);
    });
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "default"), "default");
    const platform::WriteResult w = store.write("Pelmo", "Options", "Timer", "1000");
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.reason.contains("does not answer")) << w.reason.toStdString();
    // The folder answers and this program's file is no link, so one stuck file does not block the
    // others beside it.
    EXPECT_TRUE(store.write("PelmoBar", "Options", "Timer", "1000")); // its file answers
    EXPECT_EQ(readFile(elsewhere), "[Options]\nTimer=5000\n");
    EXPECT_TRUE(QFileInfo(folder + "/pelmo.conf").isSymLink());
}

namespace {

// What a user keeps of a file: its bytes and the file itself.
struct FileFacts {
    // The inode tells a file written in place from one that was replaced, and the link count shows
    // whether its other names still belong to it.
    QByteArray bytes;
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    bool operator==(const FileFacts&) const = default;
};

// Follows links, so for a linked file these are the facts of its target.
FileFacts factsOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return {readFile(path), st.st_ino, st.st_uid, st.st_gid, st.st_mode, st.st_nlink};
}

QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

// A user other than root, for tests run as root.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// Compared as a whole, so the wording of the store's message and this one have to change together.
QString protectedReason(const QString& path) {
    return "The settings file " + path + " is write-protected, so it was not changed.";
}

bool stoppedProcess(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The program name stands in brackets and may hold brackets itself, so the last one ends it. A
    // space follows and then the state letter, where T means stopped.
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.mid(end + 2, 1) == "T";
}

} // namespace

TEST(SettingsStore, AFileTheUserMayNotWriteIsNeverChanged) {
    // Read-only by its mode: a user freezing their settings. The mode is the rule for root
    // too, whom the kernel lets write anything.
    QTemporaryDir dir;
    IniSettingsStore store(dir.path(), kSmallLimit);
    const QString path = store.fileFor("Pelmo");
    writeFile(path, "; frozen\n[Options]\nTimer=5000\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0400), 0);
    const FileFacts before = factsOf(path);

    const platform::WriteResult one = store.write("Pelmo", "Options", "Graph", "2");
    EXPECT_FALSE(one);
    EXPECT_EQ(one.reason, protectedReason(path));
    const platform::WriteResult all =
        store.writeAll("Pelmo", {{"Options", "Timer", "1000"}, {"Drives", " 0", "C"}});
    EXPECT_FALSE(all);
    EXPECT_EQ(all.reason, protectedReason(path));
    // These return nothing, so the unchanged facts below are the proof that they did not touch the
    // file.
    store.deleteKey("Pelmo", "Options", "Timer");
    store.deleteSection("Pelmo", "Options");

    // The folder would allow a new file in place of this one, so equal inodes show that the store
    // did not get round the mode that way.
    EXPECT_EQ(factsOf(path), before);
    EXPECT_EQ(everythingIn(dir.path()), QStringList{"pelmo.conf"});
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", ""), "5000");
    EXPECT_TRUE(store.takeSetAside().isEmpty());
}

TEST(SettingsStore, AnotherOwnersFileIsChangedOnlyWhereItsModeLetsTheUserAndKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file of another owner takes root";
    // The writer runs as an ordinary user in a folder of its own; the file is root's, as a
    // kiosk set-up leaves it: group-writable for the user's group, or for nobody but root.
    const struct {
        const char* what;
        mode_t mode;
        bool written;
    } cases[] = {{"root's, 0644", 0644, false}, {"root's, writable by the group", 0664, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // The folder belongs to the writer, who could replace any file in it. The 0644 case
        // therefore fails only if the store itself respects the mode of the file.
        ASSERT_EQ(::chown(folder.constData(), kOtherUser, kOtherGroup), 0);
        const QString path = IniSettingsStore(dir.path()).fileFor("Quillet");
        writeFile(path, "[Reminders]\nfirst=kept\n");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, kOtherGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        const FileFacts before = factsOf(path);

        QProcess writer;
        // The groups go first and the user last, because after setuid the process may no longer
        // change its groups. Exit code 3 keeps a failure here apart from the writer's own 0 and 1.
        writer.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 ||
                ::setuid(kOtherUser) != 0)
                ::_exit(3);
        });
        writer.start(writerPath(), {dir.path(), "k", "1"});
        ASSERT_TRUE(writer.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(writer.readAllStandardError()).trimmed();
        const FileFacts after = factsOf(path);
        if (c.written) {
            EXPECT_EQ(writer.exitCode(), 0) << said.toStdString();
            EXPECT_EQ(after.bytes, "[Reminders]\nfirst=kept\nk0=value 0 of k\n");
            // The expected bytes differ, so they are set equal here and the comparison covers the
            // rest, with the inode among it: a new file would belong to the writer and not to
            // root.
            FileFacts same = after;
            same.bytes = before.bytes;
            EXPECT_EQ(same, before); // the same file, owner, group and mode
        } else {
            EXPECT_EQ(writer.exitCode(), 1);
            EXPECT_EQ(said, protectedReason(path));
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(everythingIn(dir.path()), QStringList{"quillet.conf"});
    }
}

TEST(SettingsStore, RootWritingAnotherUsersFileKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file of another owner takes root";
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    const QString path = store.fileFor("Pelmo");
    writeFile(path, "[Options]\nTimer=5000\n");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_TRUE(store.write("Pelmo", "Options", "Graph", "2"));
    const FileFacts after = factsOf(path);
    EXPECT_EQ(after.bytes, "[Options]\nTimer=5000\nGraph=2\n");
    EXPECT_EQ(after.owner, kOtherUser);
    EXPECT_EQ(after.group, kOtherGroup);
    // The mask drops the bits for the file type and leaves the permissions.
    EXPECT_EQ(after.mode & 07777, 0666U);
}

TEST(SettingsStore, AFileWithAnotherNameKeepsItAndBothNamesHoldTheWrite) {
    for (const bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchange" : "plain rename");
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        const QString path = store.fileFor("Pelmo");
        const QString other = dir.filePath("dotfiles-pelmo.conf");
        writeFile(path, "; mine\n[Options]\nTimer=5000\n");
        // A hard link: two names for one inode. Putting a new file under the first name would
        // leave the second with the old content, so the bytes have to be written into the existing
        // file.
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                  0);
        const FileFacts before = factsOf(path);
        const auto write = [&] { EXPECT_TRUE(store.write("Pelmo", "Options", "Graph", "2")); };
        if (exchange)
            write();
        else
            withoutExchange(write);
        FileFacts after = factsOf(path);
        EXPECT_EQ(after.bytes, "; mine\n[Options]\nTimer=5000\nGraph=2\n");
        // Same inode and same link count under both names, so they are still one file.
        EXPECT_EQ(factsOf(other), after);
        after.bytes = before.bytes;
        EXPECT_EQ(after, before);
        EXPECT_EQ(everythingIn(dir.path()), (QStringList{"dotfiles-pelmo.conf", "pelmo.conf"}));
        EXPECT_EQ(IniSettingsStore(dir.path()).read("Pelmo", "Options", "Graph", ""), "2");
    }
}

TEST(SettingsStore, AnInPlaceWriteCutShortGetsItsOldContentBackBeforeAnyRead) {
    // As a writer killed in the middle of writing a linked file in place leaves it: the whole
    // old content in a copy beside it, the file itself half written.
    QTemporaryDir dir;
    const QString path = dir.filePath("pelmo.conf");
    const QByteArray old = "; mine\n[Options]\nTimer=5000\n";
    writeFile(path, old);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.filePath("backup.conf")).constData()),
              0);
    const FileFacts before = factsOf(path);
    // The inode in its name ties the copy to the file it was made from. The second copy names
    // another inode, so it must not be restored, only removed.
    writeFile(path + ".copy-of-" + QString::number(before.inode), old);
    writeFile(path + ".copy-of-1", "[Options]\nTimer=1\n"); // of a file no longer there
    {
        // Opened without truncating, so four bytes at the start are overwritten and the old rest
        // stays behind them.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "[Opt", 4), 4);
        ::close(fd);
    }
    IniSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Pelmo", "Options", "Timer", "default"), "5000");
    // The old bytes are back in the same inode, with both names still on it. Moving the copy into
    // place would have split them.
    EXPECT_EQ(factsOf(path), before);
    EXPECT_EQ(everythingIn(dir.path()), (QStringList{"backup.conf", "pelmo.conf"}));
}

TEST(SettingsStore, WhatGoneWritersLeftBesideTheFileGoesWithTheNextWriteAndNothingElse) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    ASSERT_TRUE(store.write("Quillet", "Reminders", "first", "kept"));
    const QString path = store.fileFor("Quillet");
    // These carry the twelve letters and digits of a generated name. A prefix such as .old- alone
    // is not enough to delete a file, as the user's names below show.
    const QStringList gone = {".new-1b3k9xq0zt7m", ".old-k3j4h5g6f7d8", ".lock.new-0a9s8d7f6g5h"};
    for (const QString& left : gone)
        writeFile(path + left, "[Reminders]\nstale=1\n");
    // The user's own names, and the file a writer taking the lock right now is making.
    const QStringList kept = {".old-backup", ".new-mine", ".lock.new-9z8y7x6w5v4u"};
    for (const QString& left : kept)
        writeFile(path + left, "mine\n");
    const int taking =
        ::open(QFile::encodeName(path + ".lock.new-9z8y7x6w5v4u").constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(taking, 0);
    // Its name looks generated too. The lock on it is what shows that its maker is still alive.
    ASSERT_EQ(::flock(taking, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(store.write("Quillet", "Reminders", "second", "kept"));
    ::close(taking);
    QStringList left = {"quillet.conf"};
    for (const QString& k : kept)
        left.append("quillet.conf" + k);
    // The folder listing is sorted by name, so the expected names are sorted as well.
    left.sort();
    EXPECT_EQ(everythingIn(dir.path()), left);
    EXPECT_EQ(readFile(path), "[Reminders]\nfirst=kept\nsecond=kept\n");
}

TEST(SettingsStore, AWriterStoppedWhileTakingTheLockNeverSharesItOnceResumed) {
    // Stopped with its name written but not yet in place, the others go on without it; in
    // place, they wait for it and fail naming it. Resumed among writers at work, it writes
    // with none of them at once: every key of every writer lands.
    for (const char* step : {"named", "linked"}) {
        SCOPED_TRACE(step);
        QTemporaryDir dir;
        QProcess stopped;
        // The last word tells the helper at which step of taking the lock to stop itself.
        stopped.start(writerPath(), {dir.path(), "s", "20", step});
        ASSERT_TRUE(stopped.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!stoppedProcess(stopped.processId())) {
            ASSERT_LT(waited.elapsed(), 60000) << "the writer never stopped";
            QThread::msleep(5);
        }
        const bool inPlace = std::string_view(step) == "linked";
        // Runs three writers at the same time, each with 20 keys under its own prefix. When they
        // are expected to fail, each must name the stopped process on its error output.
        const auto runWriters = [&](const QString& prefix, int expectedExit) {
            std::array<QProcess, 3> writers;
            for (std::size_t i = 0; i < writers.size(); ++i)
                writers[i].start(writerPath(),
                                 {dir.path(), prefix + QString::number(i) + "_", "20"});
            for (QProcess& w : writers) {
                ASSERT_TRUE(w.waitForFinished(120000));
                const QString said = QString::fromLocal8Bit(w.readAllStandardError());
                EXPECT_EQ(w.exitCode(), expectedExit) << said.toStdString();
                if (expectedExit != 0) {
                    EXPECT_TRUE(said.contains(QString::number(stopped.processId())))
                        << said.toStdString();
                }
            }
        };
        runWriters("before", inPlace ? 1 : 0);
        // The resumed writer goes on from where it stopped while three new ones compete for the
        // lock. If it took its old claim for valid, two would write at once and keys would be
        // lost.
        ASSERT_EQ(::kill(static_cast<pid_t>(stopped.processId()), SIGCONT), 0);
        runWriters("after", 0);
        ASSERT_TRUE(stopped.waitForFinished(120000));
        EXPECT_EQ(stopped.exitCode(), 0) << stopped.readAllStandardError().toStdString();

        IniSettingsStore store(dir.path());
        // With the stop at "named" seven writers succeed, which makes 140 keys. At "linked" the
        // three earlier ones failed, which leaves four writers and 80 keys.
        QStringList prefixes = {"s"};
        for (int i = 0; i < 3; ++i) {
            prefixes << QStringLiteral("after%1_").arg(i);
            if (!inPlace)
                prefixes << QStringLiteral("before%1_").arg(i);
        }
        int lost = 0;
        for (const QString& prefix : prefixes) {
            for (int i = 0; i < 20; ++i)
                lost +=
                    store.read("Quillet", "Reminders", prefix + QString::number(i), "").isEmpty();
        }
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(store.listSection("Quillet", "Reminders").size(), 20 * prefixes.size());
    }
}

TEST(SettingsStore, ALargeSectionFindsEveryKeyAndCountsAKeyWrittenTwiceOnce) {
    // Many keys, as a large reminder store holds; some written again further down, in another
    // case and another header of the same section: the later line is the one read.
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    // Every thousandth key is written again, which makes 100 second lines that must not raise the
    // count of 100000.
    const int count = 100000;
    QByteArray text = "[Reminders]\n";
    for (int i = 0; i < count; ++i)
        text += "Key" + QByteArray::number(i) + "=first " + QByteArray::number(i) + '\n';
    text += "[REMINDERS]\n";
    for (int i = 0; i < count; i += 1000)
        text += "KEY" + QByteArray::number(i) + "=again " + QByteArray::number(i) + '\n';
    writeFile(store.fileFor("Quillet"), text);

    store.holdReads(true); // one look at the file for all these reads
    const auto pairs = store.listSection("Quillet", "Reminders");
    ASSERT_EQ(pairs.size(), count);
    int wrong = 0;
    for (const auto& [key, value] : pairs) {
        // The digits after Key give the number from which the expected value is built. Each key is
        // then also looked up in lower case, so the list and the single read have to agree.
        const int i = key.mid(3).toInt();
        const QString want = (i % 1000 == 0 ? "again " : "first ") + QString::number(i);
        wrong += value != want || store.read("Quillet", "reminders", key.toLower(), "") != want;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(store.read("Quillet", "Reminders", "Key100000", "none"), "none");
    store.holdReads(false);
    // Key5 is also the start of Key50 and many others, so the whole name has to match. Key5000
    // stands in the file twice.
    ASSERT_TRUE(store.write("Quillet", "Reminders", "key5", "changed"));
    ASSERT_TRUE(store.write("Quillet", "Reminders", "key5000", "changed"));
    IniSettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.read("Quillet", "Reminders", "KEY5", ""), "changed");
    EXPECT_EQ(reopened.read("Quillet", "Reminders", "Key5000", ""), "changed");
    EXPECT_EQ(reopened.listSection("Quillet", "Reminders").size(), count);
    // Only the line that is read changed: the first Key5000 stays as it was.
    EXPECT_TRUE(readFile(store.fileFor("Quillet")).contains("\nKey5000=first 5000\n"));
}

TEST(SettingsStore, AFolderWhereTheLockShouldBeFailsAWriteAtOnceWithItsReason) {
    QTemporaryDir dir;
    IniSettingsStore store(dir.path());
    ASSERT_TRUE(QDir().mkpath(store.fileFor("Pelmo") + ".lock"));
    // A folder there is no writer's lock, so waiting would not help. The write fails with its
    // reason and leaves the folder in place.
    const platform::WriteResult w = store.write("Pelmo", "Options", "Timer", "5000");
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.reason.startsWith("The settings cannot be locked: ")) << w.reason.toStdString();
    EXPECT_TRUE(QFileInfo(store.fileFor("Pelmo") + ".lock").isDir());
    EXPECT_FALSE(QFile::exists(store.fileFor("Pelmo")));
}
