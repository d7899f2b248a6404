#include "fakes/fakeplatform.h"
#include "linux/mountdrives.h"
#include "linux/volumes.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct TypedDrives {
    // Must stay above drives: members are initialised in declaration order, and drives is built
    // from it.
    fakes::FakeStore store;
    MountDrives drives{store,
                       QStringLiteral(FIXTURES "/proc-types"),
                       QStringLiteral(FIXTURES "/sys-block"),
                       [](const std::string&) {
                           // The same answer for any path, so no real file system is queried.
                           return std::optional(VolumeStat{4096, 70000, 1});
                       },
                       std::chrono::minutes(1), // every answer is waited for
                       QStringLiteral(FIXTURES "/dev-disks")};
    TypedDrives() { drives.driveList(); }
};

} // namespace

TEST(Volumes, UdevNamesAndSerials) {
    EXPECT_EQ(decodeUdevName("USB\\x20STICK"), "USB STICK");
    // Two escapes make one character here, so the bytes must be joined before they are read as
    // UTF-8.
    EXPECT_EQ(decodeUdevName("caf\\xc3\\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(decodeUdevName("odd\\x2"), "odd\\x2");
    // The dash and leading zeros go and letters become capitals, but an all-zero id keeps one 0.
    EXPECT_EQ(serialOfUuid("0a1b-2c3d"), "A1B2C3D");
    EXPECT_EQ(serialOfUuid("0000-0000"), "0");
    EXPECT_EQ(serialOfUuid(""), "");
}

TEST(Volumes, DriveTypesFollowTheMountTable) {
    TypedDrives t;
    // C / ext4, D the USB stick, E nfs, F tmpfs, G and H optical, I zram.
    const std::pair<const char*, DriveType> cases[] = {
        {"C:\\", DriveType::Fixed},   {"D:\\", DriveType::Removable}, {"E:\\", DriveType::Remote},
        {"F:\\", DriveType::RamDisk}, {"G:\\", DriveType::CdRom},     {"H:\\", DriveType::CdRom},
        {"I:\\", DriveType::RamDisk}, {"Z:\\", DriveType::NoRoot},
    };
    for (const auto& [root, type] : cases)
        EXPECT_EQ(t.drives.driveType(root), type) << root;
}

TEST(Volumes, VolumeInformationNamesTheVolume) {
    TypedDrives t;
    const auto stick = t.drives.volumeInformation("D:\\");
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick->label, "USB STICK");
    EXPECT_EQ(stick->serial, "A1B2C3D");
    EXPECT_EQ(stick->fileSystem, "FAT32");
    const auto root = t.drives.volumeInformation("C:\\");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->label, "");
    // 31 digits, one short of a full UUID, as a leading zero is dropped.
    EXPECT_EQ(root->serial, "F3E2D1CAAAABBBBCCCC123456789ABC");
    EXPECT_EQ(root->fileSystem, "EXT4");
    EXPECT_FALSE(t.drives.volumeInformation("Z:\\"));
}
