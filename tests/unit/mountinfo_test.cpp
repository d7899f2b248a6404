/*
 * Checks how mounts are read from the kernel's mountinfo text and given drive letters that last
 * from one start to the next. parseMountinfo and userMounts turn a fixture into a list of mounts,
 * and assignLetters maps these to letters. MountDrives does both against a store, which keeps the
 * letters and the day each missing mount was first missed. Mount points need not be UTF-8, so
 * their text form must lead back to the same bytes.
 */
#include "fakes/fakeplatform.h"
#include "linux/mountdrives.h"
#include "linux/mountinfo.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// procRoot is a fixture folder laid out like /proc. A file that cannot be read gives an empty
// text.
QByteArray fixture(const char* procRoot = "proc-mounts") {
    QFile f(QStringLiteral(FIXTURES "/%1/self/mountinfo").arg(QLatin1String(procRoot)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(Mountinfo, UserMountsLeaveOutPseudoRuntimeAndRepeatedDevices) {
    QStringList points;
    for (const MountEntry& m : userMounts(parseMountinfo(fixture())))
        points << m.mountPoint;
    // The kernel writes blanks, tabs and backslashes in a path as octal escapes; here they are
    // characters again.
    EXPECT_EQ(points, (QStringList{"/", "/home", "/media/usb stick", "/mnt/back\\slash\ttab",
                                   "/tmp", "/mnt/last"}));
}

TEST(Mountinfo, PathsThatAreNoUtf8KeepTheirBytesAndShowTheReplacementCharacter) {
    const QString bad(QChar::ReplacementCharacter);
    const struct {
        QByteArray bytes;
        QString shown;
    } expected[] = {
        {"/", "/"},
        {"/media/caf\xe9", "/media/caf" + bad},     // written as an octal escape
        {"/media/caf\xc3\xa9", "/media/caf\u00e9"}, // UTF-8, written as octal escapes
        {"/media/old\xe9 disk", "/media/old" + bad + " disk"},
        {"/media/cut\xe2\x82", "/media/cut" + bad + bad}, // a character cut short
    };
    const QList<MountEntry> mounts = userMounts(parseMountinfo(fixture("proc-bytes")));
    // Stops on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(mounts.size(), std::size(expected));
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        // The text kept and the text shown differ: the first still leads to the exact bytes, while
        // the second has one replacement character per bad byte, so the cut \xe2\x82 shows two.
        EXPECT_EQ(pathToBytes(mounts[i].mountPoint), expected[i].bytes) << i;
        EXPECT_EQ(shownPath(mounts[i].mountPoint), expected[i].shown) << i;
    }
}

TEST(Mountinfo, AnyBytesOfAPathComeBackFromItsText) {
    // Valid UTF-8 stands beside bytes that form no character: an overlong slash, an encoded
    // surrogate, a code past U+10FFFF. Plain UTF-8 decoding would turn these into replacement
    // characters and lose them. The NUL needs its length of 9 given by hand.
    const QByteArray cases[] = {
        "/plain",
        "/caf\xc3\xa9 \xf0\x9f\x98\x80", // two- and four-byte characters
        "/latin\xe9\xff\x80",
        "/overlong\xc0\xaf",
        "/surrogate\xed\xb2\x80", // the UTF-8 form of U+DC80, which no text may hold
        "/beyond\xf4\x90\x80\x80",
        "/cut\xf0\x9f\x98",
        QByteArray("/nul\0byte", 9),
    };
    for (const QByteArray& bytes : cases) {
        const QString text = pathFromBytes(bytes);
        EXPECT_EQ(pathToBytes(text), bytes) << bytes.toHex().constData();
        // What is shown is whole text: no half of a character is left for a font to draw.
        const QString shown = shownPath(text);
        // Half a surrogate pair does not survive the way through UTF-8 and back, so equal texts
        // mean that none is left.
        EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown) << bytes.toHex().constData();
    }
}

TEST(Mountinfo, FieldsAfterTheSeparatorAreTypeAndSource) {
    const auto all = parseMountinfo(fixture());
    ASSERT_FALSE(all.isEmpty());
    // The number of optional fields before the separator varies from line to line, so type and
    // source cannot be found by counting from the start.
    const auto nfs = std::find_if(all.begin(), all.end(),
                                  [](const MountEntry& m) { return m.fsType == "nfs4"; });
    ASSERT_NE(nfs, all.end());
    EXPECT_EQ(nfs->source, "server:/export");
    EXPECT_EQ(nfs->device, "0:50");
}

TEST(DriveLetters, RootIsCAndOthersKeepTheirFirstLetter) {
    const auto mounts = userMounts(parseMountinfo(fixture()));
    const QDate today(2026, 12, 13);
    const LetterMap first = assignLetters({}, mounts, today).letters;
    EXPECT_EQ(first.value('C'), "/");
    EXPECT_EQ(first.value('D'), "/home");
    EXPECT_EQ(first.value('E'), "/media/usb stick");

    // A mount that went away keeps its letter; a new one takes the next free letter.
    LetterTable known{first, {}};
    // Puts a mount that the fixture does not have on E, which leaves the USB stick without its
    // letter.
    known.letters['E'] = "/media/old";
    const LetterTable again = assignLetters(known, mounts, today);
    EXPECT_EQ(again.letters.value('D'), "/home");
    EXPECT_EQ(again.letters.value('E'), "/media/old");
    // The six mounts took C to H the first time, so the next free letter is I.
    EXPECT_EQ(again.letters.key("/media/usb stick"), QChar('I'));
    // E had no mark yet, so its absence counts from the day it is first noticed.
    EXPECT_EQ(again.goneSince.value('E'), today);
}

namespace {
// Letters D..Z all taken by container mounts "/c/D".."/c/Z", the given ones gone since then.
LetterTable fullTable(const QMap<QChar, QDate>& gone) {
    // C is left out, as it belongs to the root; D to Z make 23 letters.
    LetterTable t;
    for (char c = 'D'; c <= 'Z'; ++c)
        t.letters[QLatin1Char(c)] = QStringLiteral("/c/") + QLatin1Char(c);
    t.goneSince = gone;
    return t;
}
QList<MountEntry> mountsAt(const QStringList& points) {
    QList<MountEntry> out;
    // Only the mount point differs between the entries, and it is what a letter is tied to.
    for (const QString& p : points)
        out.append({"0:1", "/", p, "ext4", "/dev/x"});
    return out;
}
} // namespace

TEST(DriveLetters, OnceAllAreTakenANewMountTakesTheLetterGoneLongest) {
    const QDate today(2026, 12, 13);
    // A letter comes free on day kLetterReuseDays exactly; one day less and the new mount gets
    // none. Age goes before the alphabet: K, gone for 400 days, beats E with 40. The alphabet
    // settles only a tie.
    const struct {
        const char* name;
        QMap<QChar, QDate> gone;
        QChar expected; // 0: the new mount gets no letter
    } cases[] = {
        {"none gone", {}, QChar()},
        {"gone lately", {{'F', today.addDays(-(kLetterReuseDays - 1))}}, QChar()},
        {"gone long enough", {{'F', today.addDays(-kLetterReuseDays)}}, 'F'},
        {"the longest gone of several",
         {{'E', today.addDays(-40)}, {'K', today.addDays(-400)}, {'M', today.addDays(-90)}},
         'K'},
        {"a tie goes to the first letter",
         {{'R', today.addDays(-60)}, {'G', today.addDays(-60)}},
         'G'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LetterTable before = fullTable(c.gone);
        QStringList present{"/new"};
        for (char l = 'D'; l <= 'Z'; ++l) {
            // Mounts marked as gone are left out and the others are all present, so no other
            // letter can come free.
            if (!c.gone.contains(QLatin1Char(l)))
                present << QStringLiteral("/c/") + QLatin1Char(l);
        }
        const LetterTable after = assignLetters(before, mountsAt(present), today);
        // key() gives the null character when /new has no letter, the same value the cases use for
        // none.
        EXPECT_EQ(after.letters.key("/new", QChar()), c.expected);
        // Every other letter keeps its mount.
        for (auto it = before.letters.cbegin(); it != before.letters.cend(); ++it) {
            // The null character is no key of the table, so a case that expects no letter compares
            // all 23.
            if (it.key() != c.expected) {
                EXPECT_EQ(after.letters.value(it.key()), it.value()) << it.key().toLatin1();
            }
        }
        // The letter has a mount again, so the old mark must go, or it would still count as gone.
        EXPECT_FALSE(after.goneSince.contains(c.expected));
    }
}

TEST(DriveLetters, ALetterIsFreedOnlyByAnAbsenceSeenForLongEnough) {
    fakes::FakeStore store;
    for (char c = 'D'; c <= 'Z'; ++c) {
        EXPECT_TRUE(store.write("Pelmo", "Drive Letters", QString(QLatin1Char(c)),
                                QStringLiteral("/c/") + QLatin1Char(c)));
    }
    // None of the 23 container mounts is there now: each is marked gone from today on, and the
    // machine's own mounts must wait.
    MountDrives drives(store, QStringLiteral(FIXTURES "/proc-mounts"));
    // The root needs none of the taken letters, so it is the only mount listed.
    EXPECT_EQ(drives.driveList(), QStringList{"c: [/]"});
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(store.read("Pelmo", "Drive Letters Gone", "Q", ""), today);

    // A month later by the marks, their letters go to the mounts in order of absence.
    EXPECT_TRUE(store.write("Pelmo", "Drive Letters Gone", "Q",
                            QDate::currentDate().addDays(-365).toString(Qt::ISODate)));
    // MountDrives goes by the real date, so the marks are moved back instead of waiting.
    EXPECT_TRUE(store.write("Pelmo", "Drive Letters Gone", "E",
                            QDate::currentDate().addDays(-31).toString(Qt::ISODate)));
    // A new object knows only what the store holds. Q has been gone for 365 days and E for 31, so
    // /home, first in line, gets Q and the USB stick E. The other letters were marked today, so
    // the remaining mounts still go without.
    const QStringList list =
        MountDrives(store, QStringLiteral(FIXTURES "/proc-mounts")).driveList();
    EXPECT_EQ(list, (QStringList{"c: [/]", "e: [/media/usb stick]", "q: [/home]"}));
    EXPECT_EQ(store.read("Pelmo", "Drive Letters", "Q", ""), "/home");
    // "none" is the fallback for a missing key, so the mark was removed and not just changed.
    EXPECT_EQ(store.read("Pelmo", "Drive Letters Gone", "Q", "none"), "none");
    EXPECT_EQ(store.read("Pelmo", "Drive Letters", "F", ""), "/c/F");
}

TEST(DriveLetters, AStartThatFindsTheSameMountsWritesNothing) {
    fakes::FakeStore store;
    EXPECT_TRUE(store.write("pelmo", "drive letters", "d", "/gone"));
    MountDrives(store, QStringLiteral(FIXTURES "/proc-mounts")).driveList();
    // Counted after the first run, which still has new letters to store; the second finds them
    // there.
    const int writes = store.writes;
    MountDrives(store, QStringLiteral(FIXTURES "/proc-mounts")).driveList();
    EXPECT_EQ(store.writes, writes);
}

TEST(DriveLetters, TheListShowsMountedDrivesAndKeepsLettersInTheStore) {
    fakes::FakeStore store;
    EXPECT_TRUE(store.write("pelmo", "drive letters", "d", "/gone")); // no longer mounted
    MountDrives drives(store, QStringLiteral(FIXTURES "/proc-mounts"));
    const QStringList list = drives.driveList();
    EXPECT_EQ(list.first(), "c: [/]");
    EXPECT_FALSE(list.join(' ').contains("/gone"));
    // D stays with /gone although that is not mounted, so /home gets E.
    EXPECT_TRUE(list.contains("e: [/home]"));
    EXPECT_EQ(store.read("Pelmo", "Drive Letters", "E", ""), "/home");
    // The second object has only the store to go by and must reach the same letters.
    EXPECT_EQ(MountDrives(store, QStringLiteral(FIXTURES "/proc-mounts")).driveList(), list);
}
