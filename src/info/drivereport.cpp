/*
 * Turns the volume and space figures of one drive into report lines and delivers them in a message
 * box or as lines for a list. Both ways first pass typeStep, which may ask for a medium or check a
 * connection, and only its Go leads on to reading the drive. The lines themselves come from one
 * function, space figures first and volume texts last, so both deliveries carry the same report.
 * They differ in their line breaks and in how they answer a missing connection.
 */
#include "info/drivereport.h"

#include "text/numberpattern.h"
#include "text/numbertext.h"
#include "text/oneline.h"

#include <QCoreApplication>
#include <cmath>

namespace info {

namespace {

// Bytes in a megabyte of 1024 times 1024, as a double so that the divisions below keep their
// fraction.
constexpr double kMeg = 1048576.0;

// Parts the lines of the message box report and, doubled, the sentences of the questions asked
// before it.
const QString kCrLf = QStringLiteral("\r\n");
// Doubled, it parts the sentences of the questions asked for the list report.
const QString kLfCr = QStringLiteral("\n\r");

QString checkNetwork() {
    return QCoreApplication::translate("info::DriveReport", "Check Network Connection");
}

// Applied to a share between 0 and 1, this leaves two decimals in the percentage: 0.123456 becomes
// 0.1235, or 12.35 percent.
double roundedTo4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

// Whoever made the file system chose its label and could put anything in it.
QStringList volumeLines(const platform::VolumeInfo& v) {
    return {text::oneLine(v.label) +
                QCoreApplication::translate("info::DriveReport", "     Volume Name"),
            text::oneLine(v.serial) +
                QCoreApplication::translate("info::DriveReport", "     Drive Serial#"),
            text::oneLine(v.fileSystem) +
                QCoreApplication::translate("info::DriveReport", "           File System")};
}

// The first eight lines. The FAT32 lines keep their own forms, but every figure is the
// drive's real one. Space kept for root alone is neither used nor free: the shares are those
// of the space the user can reach, as df counts them.
QStringList spaceLines(const platform::DiskSpace& s, bool fat32) {
    const std::uint64_t cluster = s.bytesPerSector * s.sectorsPerCluster;
    const std::uint64_t total = cluster * s.totalClusters;
    // Free space is capped at the total because these are unsigned numbers: a larger figure would
    // make the subtraction below wrap round to a huge value.
    const std::uint64_t free = std::min(cluster * s.freeClusters, total);
    // The reserve is capped in the same way at what is left beside the free space. With a total of
    // 100, 30 free and 5 reserved, used is 65.
    const std::uint64_t used = total - free - std::min(cluster * s.reservedClusters, total - free);
    // In the same example this is 95, so the shares are 65/95 and 30/95, about 68.4 and 31.6
    // percent. They add up to 100 although the reserve is in neither.
    const std::uint64_t reachable = used + free;
    // An empty file system has no share in use rather than a division by zero.
    double usedShare = reachable == 0 ? 0 : static_cast<double>(used) / reachable;
    double freeShare = reachable == 0 ? 0 : static_cast<double>(free) / reachable;
    // Rounding before the factor of 100 shortens the percentage: 65/95 becomes 0.6842 and so
    // 68.42, where the unrounded share still has 68.421 to format.
    if (fat32) {
        usedShare = roundedTo4(usedShare);
        freeShare = roundedTo4(freeShare);
    }
    // Chooses the form of the two whole-number lines: bare digits for FAT32, blankLed, which is
    // given a signed number, for the others.
    const auto plain = [fat32](std::uint64_t n) {
        return fat32 ? QString::number(n) : text::blankLed(static_cast<qint64>(n));
    };
    // Divided as a double so that a cluster below one kilobyte keeps its fraction: 512 bytes are
    // 0.5 K, 4096 bytes are 4 K.
    const double clusterK = static_cast<double>(cluster) / 1024.0;
    // Total Meg includes the reserve, so Used Meg and Free Meg can add up to less than it.
    return {
        plain(s.bytesPerSector) +
            QCoreApplication::translate("info::DriveReport", "      Bytes Per Sector"),
        plain(s.sectorsPerCluster) +
            QCoreApplication::translate("info::DriveReport", "         Sectors Per Cluster"),
        text::formatNumber(static_cast<double>(total) / kMeg, u"##.0") +
            QCoreApplication::translate("info::DriveReport", "      Total Meg"),
        text::formatNumber(usedShare * 100, u"##.###") +
            QCoreApplication::translate("info::DriveReport", "   Used Percent"),
        text::formatNumber(freeShare * 100, u"#0.###") +
            QCoreApplication::translate("info::DriveReport", "   Free Percent"),
        text::formatNumber(static_cast<double>(used) / kMeg, u"#0.0") +
            QCoreApplication::translate("info::DriveReport", "      Used Meg"),
        text::formatNumber(static_cast<double>(free) / kMeg, u"#0.0") +
            QCoreApplication::translate("info::DriveReport", "      Free Meg"),
        (fat32 ? QString::number(clusterK) : text::formatNumber(clusterK, u"#0.0")) +
            QCoreApplication::translate("info::DriveReport", " K      CLUSTER SIZE"),
    };
}

// Go means read the drive, Stop that the user declined, and NoNetwork that a remote drive is not
// connected, which the caller still has to report.
enum class TypeStep { Go, Stop, NoNetwork };

// The questions before a drive is read; sentences are parted by the separator given.
TypeStep typeStep(const platform::Platform& p, const QString& drive, const QString& parting) {
    using platform::DriveType;
    namespace mb = platform::mb;
    switch (p.drives.driveType(drive)) {
    case DriveType::Removable:
        // Only Ok goes on to the read; any other answer to the box counts as a refusal.
        return p.dialogs.messageBox(
                   QCoreApplication::translate("info::DriveReport",
                                               "This Drive is a Floppy or Other Removable Drive") +
                       parting +
                       QCoreApplication::translate("info::DriveReport",
                                                   "Insert Disk to Get Info From"),
                   mb::Style::OkCancel,
                   QCoreApplication::translate("info::DriveReport", "Insert Disk")) ==
                       mb::Answer::Ok
                   ? TypeStep::Go
                   : TypeStep::Stop;
    // These types are read at once, with neither a question nor a check.
    case DriveType::Fixed:
    case DriveType::RamDisk:
        return TypeStep::Go;
    case DriveType::Remote:
        // No message is shown here, since one caller reports a missing connection in a box and the
        // other as a line in the list.
        return p.drives.networkConnected(drive) ? TypeStep::Go : TypeStep::NoNetwork;
    case DriveType::CdRom:
        return p.dialogs.messageBox(
                   QCoreApplication::translate("info::DriveReport", "This Drive is a CD Rom") +
                       parting +
                       QCoreApplication::translate("info::DriveReport",
                                                   "Insert CD to Get Info From"),
                   mb::Style::OkCancel,
                   QCoreApplication::translate("info::DriveReport", "Insert CD Rom")) ==
                       mb::Answer::Ok
                   ? TypeStep::Go
                   : TypeStep::Stop;
    default:
        p.dialogs.messageBox(
            QCoreApplication::translate("info::DriveReport", "Can NOT Get Info on This Drive"),
            mb::Style::OkOnly,
            QCoreApplication::translate("info::DriveReport", "Unknown Type Drive"));
        return TypeStep::Go;
    }
}

} // namespace

QStringList driveReportLines(platform::Drives& drives, const QString& drive) {
    // A volume that cannot be queried is no reason to give up: a default one takes its place and
    // the space lines still appear. It is fetched first because its file system decides the form
    // of those lines.
    const platform::VolumeInfo volume =
        drives.volumeInformation(drive).value_or(platform::VolumeInfo{});
    const auto space = drives.diskFreeSpace(drive);
    if (!space)
        return {QCoreApplication::translate("info::DriveReport", "Unable to Get Info")};
    // Only the start of the name is compared, so a longer name beginning with FAT32 gets the same
    // form.
    return spaceLines(*space, volume.fileSystem.startsWith(QLatin1String("FAT32"))) +
           volumeLines(volume);
}

// After a refusal nothing more is shown, as the user has just answered a box.
void showDriveReport(const platform::Platform& p, const QString& drive) {
    switch (typeStep(p, drive, kCrLf + kCrLf)) {
    case TypeStep::Stop:
        return;
    case TypeStep::NoNetwork:
        // The title is cut to the letter and colon, while the report's own title below shows the
        // root as it was given.
        p.dialogs.messageBox(
            checkNetwork(), platform::mb::Style::OkOnly,
            QCoreApplication::translate("info::DriveReport", "Drive %1").arg(drive.left(2)));
        return;
    case TypeStep::Go:
        p.dialogs.messageBox(
            driveReportLines(p.drives, drive).join(kCrLf), platform::mb::Style::OkOnly,
            QCoreApplication::translate("info::DriveReport", "Drive %1").arg(drive));
    }
}

// Returns what should happen to the list instead of touching it. A refusal leaves the list as it
// is, a missing connection adds one line below what is there, and a report takes the place of the
// old contents.
ListReport listDriveReport(const platform::Platform& p, const QString& drive) {
    switch (typeStep(p, drive, kLfCr + kLfCr)) {
    case TypeStep::Stop:
        // An empty result has the action Leave and no lines.
        return {};
    case TypeStep::NoNetwork:
        return {ListReport::Append, {checkNetwork()}};
    case TypeStep::Go:
        break;
    }
    // This is also the way out when the drive's space cannot be read: the list is then replaced by
    // the single line saying so.
    return {ListReport::Replace, driveReportLines(p.drives, drive)};
}

} // namespace info
