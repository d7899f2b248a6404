#include "fakes/fakeplatform.h"
#include "platform/linux/mountdrives.h"
#include "platform/linux/mountinfo.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

namespace {
QByteArray fixture() {
    QFile f(QStringLiteral(FIXTURES "/proc-mounts/self/mountinfo"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(Mountinfo, UserMountsLeaveOutPseudoRuntimeAndRepeatedDevices) {
    QStringList points;
    for (const MountEntry& m : userMounts(parseMountinfo(fixture())))
        points << m.mountPoint;
    EXPECT_EQ(points, (QStringList{"/", "/home", "/media/usb stick", "/mnt/back\\slash\ttab",
                                   "/tmp", "/mnt/last"}));
}

TEST(Mountinfo, FieldsAfterTheSeparatorAreTypeAndSource) {
    const auto all = parseMountinfo(fixture());
    ASSERT_FALSE(all.isEmpty());
    const auto nfs = std::find_if(all.begin(), all.end(),
                                  [](const MountEntry& m) { return m.fsType == "nfs4"; });
    ASSERT_NE(nfs, all.end());
    EXPECT_EQ(nfs->source, "server:/export");
    EXPECT_EQ(nfs->device, "0:50");
}

TEST(DriveLetters, RootIsCAndOthersKeepTheirFirstLetter) {
    const auto mounts = userMounts(parseMountinfo(fixture()));
    const LetterMap first = assignLetters({}, mounts);
    EXPECT_EQ(first.value('C'), "/");
    EXPECT_EQ(first.value('D'), "/home");
    EXPECT_EQ(first.value('E'), "/media/usb stick");

    // A mount that went away keeps its letter; a new one takes the next free letter.
    LetterMap known = first;
    known['E'] = "/media/old";
    const LetterMap again = assignLetters(known, mounts);
    EXPECT_EQ(again.value('D'), "/home");
    EXPECT_EQ(again.value('E'), "/media/old");
    EXPECT_EQ(again.key("/media/usb stick"), QChar('I'));
}

TEST(DriveLetters, TheListShowsMountedDrivesAndKeepsLettersInTheStore) {
    fakes::FakeStore store;
    EXPECT_TRUE(store.write("pelmo", "drive letters", "d", "/gone")); // no longer mounted
    MountDrives drives(store, QStringLiteral(FIXTURES "/proc-mounts"));
    const QStringList list = drives.driveList();
    EXPECT_EQ(list.first(), "c: [/]");
    EXPECT_FALSE(list.join(' ').contains("/gone"));
    EXPECT_TRUE(list.contains("e: [/home]"));
    EXPECT_EQ(store.read("Pelmo", "Drive Letters", "E", ""), "/home");
    EXPECT_EQ(MountDrives(store, QStringLiteral(FIXTURES "/proc-mounts")).driveList(), list);
}
