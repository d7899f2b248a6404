/*
 * Checks the eleven-line drive report and the two ways of showing it. driveReportLines is fed
 * either by MountDrives, reading mount table fixtures with an invented stat answer, or by the fake
 * platform's drives, where a test sets the figures itself. showDriveReport puts the lines into
 * message boxes and listDriveReport hands them back with an action for the list. Both draw on the
 * fake dialogs, whose queued answers have to be set before the call and whose shown boxes are
 * checked after it.
 */
#include "fakes/fakeplatform.h"
#include "info/drivereport.h"
#include "linux/mountdrives.h"

#include <gtest/gtest.h>

using fakes::FakeDrives;
using platform::DiskSpace;
using platform::DriveType;

namespace {

// The platform p is made from fake and sees later changes to it, so fake has to be declared first.
// drive() gives a reference to the letter's entry, which a test assigns before it asks for a
// report.
struct Machine {
    fakes::FakePlatform fake;
    platform::Platform p = fake.platform();
    FakeDrives::Drive& drive(QChar letter) { return fake.drives.drives[letter]; }
};

} // namespace

TEST(DriveReport, Fat32DriveOfTheFixtureWithAQuarterUsed) {
    // The USB stick of the fixture: FAT32 by its cluster count, 4 KB clusters, 25 % used.
    fakes::FakePlatform fake;
    platform::MountDrives drives(
        fake.store, QStringLiteral(FIXTURES "/proc-types"), QStringLiteral(FIXTURES "/sys-block"),
        [](const std::string&) {
            // Block size, blocks and available blocks: 4096 x 80000 bytes are 312.5 MB, and 60000
            // blocks are 234.4 MB free. The 20000 in use make 78.1 MB, or 25 %. With 80000
            // clusters the volume counts as FAT32.
            return std::optional(platform::VolumeStat{4096, 80000, 60000});
        },
        std::chrono::minutes(1), QStringLiteral(FIXTURES "/dev-disks")); // waits for every answer
    drives.driveList();
    EXPECT_EQ(info::driveReportLines(drives, "D:\\"),
              (QStringList{"512      Bytes Per Sector", "8         Sectors Per Cluster",
                           "312.5      Total Meg", "25.   Used Percent", "75.   Free Percent",
                           "78.1      Used Meg", "234.4      Free Meg", "4 K      CLUSTER SIZE",
                           "USB STICK     Volume Name", "A1B2C3D     Drive Serial#",
                           "FAT32           File System"}));
}

TEST(DriveReport, UsedSpaceIsWhatDfCountsBesideTheReserveForRoot) {
    // statfs of a 200 MB ext4 image made with mkfs.ext4's defaults (5 % kept for root) and
    // holding 50 MB, of which df says: 1K-blocks 186299, Used 51214, Available 120749, Use% 30%.
    fakes::FakePlatform fake;
    platform::MountDrives drives(
        fake.store, QStringLiteral(FIXTURES "/proc-mounts"), QStringLiteral("/nonexistent"),
        [](const std::string&) {
            // The fourth figure is the free blocks with root's reserve included. Used is 186299 -
            // 135085 = 51214 blocks, and its share is taken of used plus available: 51214 / (51214
            // + 120749) = 29.782 %. Used and free megabytes therefore add up to 14 less than the
            // total, which is the reserve of 14336 blocks.
            return std::optional(platform::VolumeStat{1024, 186299, 120749, 135085});
        },
        std::chrono::minutes(1));
    drives.driveList();
    const QStringList lines = info::driveReportLines(drives, "C:\\");
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(2, 5),
              (QStringList{"181.9      Total Meg",
                           "29.782   Used Percent", // df rounds it up to 30 %
                           "70.218   Free Percent", "50.0      Used Meg", "117.9      Free Meg"}));
}

TEST(DriveReport, FiguresAreTheDrivesOwn) {
    struct Case {
        const char* fileSystem;
        DiskSpace space;
        QStringList firstLines;
    };
    // The space holds bytes per sector, sectors per cluster, free clusters and total clusters,
    // with free before total, unlike VolumeStat. So {512, 8, 1, 4} is a 16 KB drive with one
    // cluster of four free: 75 % used, and a total that rounds to .0 MB.
    const Case cases[] = {
        // A classic drive: figures with their sign blank, the cluster in tenths.
        {"EXT4",
         {512, 8, 1, 4},
         {" 512      Bytes Per Sector", " 8         Sectors Per Cluster", ".0      Total Meg",
          "75.   Used Percent", "25.   Free Percent"}},
        // A FAT32 drive with 32 KB clusters shows them, not a made-up 4 KB.
        {"FAT32",
         {512, 64, 3, 9},
         {"512      Bytes Per Sector", "64         Sectors Per Cluster", ".3      Total Meg",
          "66.67   Used Percent", "33.33   Free Percent"}},
        // 4 TB, half free: the byte counts are 64 bits wide.
        {"XFS",
         {4096, 1, 1ull << 29, 1ull << 30},
         {" 4096      Bytes Per Sector", " 1         Sectors Per Cluster",
          "4194304.0      Total Meg", "50.   Used Percent", "50.   Free Percent"}},
        // An empty file system has nothing in use and no division by zero.
        {"EXT4",
         {4096, 1, 0, 0},
         {" 4096      Bytes Per Sector", " 1         Sectors Per Cluster", ".0      Total Meg",
          ".   Used Percent", "0.   Free Percent"}},
    };
    for (const Case& c : cases) {
        Machine m;
        // The second value only has to be present here, as an empty one makes the report fail; the
        // expected figures follow from c.space.
        m.drive('C') = {c.fileSystem, 1, false, true, DriveType::Fixed, {}, {}, c.space};
        const QStringList lines = info::driveReportLines(m.fake.drives, "C:\\");
        ASSERT_EQ(lines.size(), 11) << c.fileSystem;
        EXPECT_EQ(lines.mid(0, 5), c.firstLines) << c.fileSystem;
    }
    Machine m;
    m.drive('C') = {"EXT4", 1, false, true, DriveType::Fixed, {}, {}, DiskSpace{512, 8, 1, 4}};
    // Index 7 is the cluster line: 512 x 8 bytes show as "4.0 K", where the FAT32 stick above
    // shows "4 K".
    EXPECT_EQ(info::driveReportLines(m.fake.drives, "C:\\")[7], "4.0 K      CLUSTER SIZE");
}

TEST(DriveReport, AVolumeNameShowsAsItsOwnLineWhateverItHolds) {
    // A label with a right-to-left override and a newline would read backwards and break the
    // report's lines.
    Machine m;
    m.drive('C') = {"EXT4", 1, false, true, DriveType::Fixed, QStringLiteral("evil\u202E\nstick")};
    // Each unwanted character is replaced by one U+FFFD, so the override and the newline leave two
    // of them side by side.
    EXPECT_EQ(info::driveReportLines(m.fake.drives, "C:\\")[8],
              QStringLiteral("evil\uFFFD\uFFFDstick     Volume Name"));
}

TEST(DriveReport, FailingSpaceQueryIsUnableToGetInfo) {
    Machine m;
    m.drive('C') = {"EXT4", std::nullopt};
    EXPECT_EQ(info::driveReportLines(m.fake.drives, "C:\\"), QStringList{"Unable to Get Info"});
    // No drive was set up for Q: an unknown letter reads the same as a failed query.
    EXPECT_EQ(info::driveReportLines(m.fake.drives, "Q:\\"), QStringList{"Unable to Get Info"});
}

TEST(DriveReport, MessageBoxFormAsksFirst) {
    struct Case {
        DriveType type;
        bool connected;
        std::deque<platform::mb::Answer> answers;
        std::vector<std::pair<const char*, const char*>> shown; // title, text start
    };
    // Fixed and RAM disks report straight away. Removable drives and CDs ask first, and Cancel
    // ends it there. A network drive that is offline gets only the hint, under a title without the
    // backslash, while an unknown type is warned about and still reported. The " 512" begins with
    // the sign blank of a drive that is not FAT32.
    const Case cases[] = {
        {DriveType::Fixed, true, {}, {{"Drive C:\\", " 512"}}},
        {DriveType::RamDisk, true, {}, {{"Drive C:\\", " 512"}}},
        {DriveType::Removable,
         true,
         {platform::mb::Answer::Cancel},
         {{"Insert Disk",
           "This Drive is a Floppy or Other Removable Drive\r\n\r\nInsert Disk to Get Info From"}}},
        {DriveType::Removable,
         true,
         {platform::mb::Answer::Ok},
         {{"Insert Disk", "This"}, {"Drive C:\\", " 512"}}},
        {DriveType::CdRom,
         true,
         {platform::mb::Answer::Cancel},
         {{"Insert CD Rom", "This Drive is a CD Rom\r\n\r\nInsert CD to Get Info From"}}},
        {DriveType::Remote, false, {}, {{"Drive C:", "Check Network Connection"}}},
        {DriveType::Remote, true, {}, {{"Drive C:\\", " 512"}}},
        {DriveType::Unknown,
         true,
         {},
         {{"Unknown Type Drive", "Can NOT Get Info on This Drive"}, {"Drive C:\\", " 512"}}},
    };
    for (const Case& c : cases) {
        Machine m;
        m.drive('C') = {"EXT4", 1ull << 30, c.type == DriveType::Remote, c.connected, c.type};
        m.fake.dialogs.answers = c.answers;
        info::showDriveReport(m.p, "C:\\");
        const auto& shown = m.fake.dialogs.shown;
        // Stops the test on a wrong number of boxes, since the loop below indexes both lists by
        // the same i.
        ASSERT_EQ(shown.size(), c.shown.size()) << static_cast<int>(c.type);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].title, c.shown[i].first);
            EXPECT_TRUE(shown[i].text.startsWith(c.shown[i].second)) << shown[i].text.toStdString();
        }
        if (c.answers == std::deque<platform::mb::Answer>{platform::mb::Answer::Cancel}) {
            EXPECT_FALSE(m.fake.drives.calls.contains("volume C:\\")); // the drive is not read
        }
    }
    Machine m;
    m.drive('C') = {"EXT4", 1ull << 30};
    info::showDriveReport(m.p, "C:\\");
    EXPECT_EQ(m.fake.dialogs.shown.back().style, platform::mb::Style::OkOnly);
    // Eleven parts mean that the line break stands between the lines and not after the last one,
    // which would give a twelfth, empty part.
    EXPECT_EQ(m.fake.dialogs.shown.back().text.split("\r\n").size(), 11);
}

// The action tells the caller what to do with its list: append the offline hint, leave the list
// alone after Cancel, or replace its content with a full report.
TEST(DriveReport, ListFormAppendsOrReplaces) {
    Machine m;
    m.drive('F') = {"NFS4", 1ull << 30, true, false, DriveType::Remote};
    const auto offline = info::listDriveReport(m.p, "F:\\");
    EXPECT_EQ(offline.action, info::ListReport::Append);
    EXPECT_EQ(offline.lines, QStringList{"Check Network Connection"});
    // Has to come before the CD part, because the same Machine goes on collecting boxes. An
    // offline drive is reported in the list without one.
    EXPECT_TRUE(m.fake.dialogs.shown.empty());

    m.drive('E') = {"ISO9660", 1ull << 30, false, true, DriveType::CdRom};
    m.fake.dialogs.answers = {platform::mb::Answer::Cancel};
    EXPECT_EQ(info::listDriveReport(m.p, "E:\\").action, info::ListReport::Leave);
    // The list form breaks its lines with \n\r\n\r where the message box form has \r\n\r\n, so the
    // two texts are not interchangeable.
    EXPECT_EQ(m.fake.dialogs.shown.back().text,
              "This Drive is a CD Rom\n\r\n\rInsert CD to Get Info From");

    m.drive('C') = {"EXT4", 1ull << 30};
    const auto report = info::listDriveReport(m.p, "C:\\");
    EXPECT_EQ(report.action, info::ListReport::Replace);
    EXPECT_EQ(report.lines.size(), 11);
}
