#include "info/drivereport.h"

#include "text/numberpattern.h"
#include "text/numbertext.h"

#include <cmath>

namespace info {

namespace {

constexpr double kMeg = 1048576.0;

const QString kCrLf = QStringLiteral("\r\n");
const QString kLfCr = QStringLiteral("\n\r");

double roundedTo4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

QStringList volumeLines(const platform::VolumeInfo& v) {
    return {v.label + QStringLiteral("     Volume Name"),
            v.serial + QStringLiteral("     Drive Serial#"),
            v.fileSystem + QStringLiteral("           File System")};
}

// The first eight lines. The FAT32 lines keep their own forms, but every figure is the
// drive's real one. Space kept for root alone is neither used nor free: the shares are those
// of the space the user can reach, as df counts them.
QStringList spaceLines(const platform::DiskSpace& s, bool fat32) {
    const std::uint64_t cluster = s.bytesPerSector * s.sectorsPerCluster;
    const std::uint64_t total = cluster * s.totalClusters;
    const std::uint64_t free = std::min(cluster * s.freeClusters, total);
    const std::uint64_t used = total - free - std::min(cluster * s.reservedClusters, total - free);
    const std::uint64_t reachable = used + free;
    // An empty file system has no share in use rather than a division by zero.
    double usedShare = reachable == 0 ? 0 : static_cast<double>(used) / reachable;
    double freeShare = reachable == 0 ? 0 : static_cast<double>(free) / reachable;
    if (fat32) {
        usedShare = roundedTo4(usedShare);
        freeShare = roundedTo4(freeShare);
    }
    const auto plain = [fat32](std::uint64_t n) {
        return fat32 ? QString::number(n) : text::blankLed(static_cast<qint64>(n));
    };
    const double clusterK = static_cast<double>(cluster) / 1024.0;
    return {
        plain(s.bytesPerSector) + QStringLiteral("      Bytes Per Sector"),
        plain(s.sectorsPerCluster) + QStringLiteral("         Sectors Per Cluster"),
        text::formatNumber(static_cast<double>(total) / kMeg, u"##.0") +
            QStringLiteral("      Total Meg"),
        text::formatNumber(usedShare * 100, u"##.###") + QStringLiteral("   Used Percent"),
        text::formatNumber(freeShare * 100, u"#0.###") + QStringLiteral("   Free Percent"),
        text::formatNumber(static_cast<double>(used) / kMeg, u"#0.0") +
            QStringLiteral("      Used Meg"),
        text::formatNumber(static_cast<double>(free) / kMeg, u"#0.0") +
            QStringLiteral("      Free Meg"),
        (fat32 ? QString::number(clusterK) : text::formatNumber(clusterK, u"#0.0")) +
            QStringLiteral(" K      CLUSTER SIZE"),
    };
}

enum class TypeStep { Go, Stop, NoNetwork };

// The questions before a drive is read; sentences are parted by the separator given.
TypeStep typeStep(const platform::Platform& p, const QString& drive, const QString& parting) {
    using platform::DriveType;
    namespace mb = platform::mb;
    switch (p.drives.driveType(drive)) {
    case DriveType::Removable:
        return p.dialogs.messageBox(QStringLiteral("This Drive is a Floppy or Other Removable "
                                                   "Drive") +
                                        parting + QStringLiteral("Insert Disk to Get Info From"),
                                    mb::Style::OkCancel,
                                    QStringLiteral("Insert Disk")) == mb::Answer::Ok
                   ? TypeStep::Go
                   : TypeStep::Stop;
    case DriveType::Fixed:
    case DriveType::RamDisk:
        return TypeStep::Go;
    case DriveType::Remote:
        return p.drives.networkConnected(drive) ? TypeStep::Go : TypeStep::NoNetwork;
    case DriveType::CdRom:
        return p.dialogs.messageBox(QStringLiteral("This Drive is a CD Rom") + parting +
                                        QStringLiteral("Insert CD to Get Info From"),
                                    mb::Style::OkCancel,
                                    QStringLiteral("Insert CD Rom")) == mb::Answer::Ok
                   ? TypeStep::Go
                   : TypeStep::Stop;
    default:
        p.dialogs.messageBox(QStringLiteral("Can NOT Get Info on This Drive"), mb::Style::OkOnly,
                             QStringLiteral("Unknown Type Drive"));
        return TypeStep::Go;
    }
}

} // namespace

QStringList driveReportLines(platform::Drives& drives, const QString& drive) {
    const platform::VolumeInfo volume =
        drives.volumeInformation(drive).value_or(platform::VolumeInfo{});
    const auto space = drives.diskFreeSpace(drive);
    if (!space)
        return {kUnableToGetInfo};
    return spaceLines(*space, volume.fileSystem.startsWith(QLatin1String("FAT32"))) +
           volumeLines(volume);
}

void showDriveReport(const platform::Platform& p, const QString& drive) {
    switch (typeStep(p, drive, kCrLf + kCrLf)) {
    case TypeStep::Stop:
        return;
    case TypeStep::NoNetwork:
        p.dialogs.messageBox(kCheckNetwork, platform::mb::Style::OkOnly,
                             QStringLiteral("Drive ") + drive.left(2));
        return;
    case TypeStep::Go:
        p.dialogs.messageBox(driveReportLines(p.drives, drive).join(kCrLf),
                             platform::mb::Style::OkOnly, QStringLiteral("Drive ") + drive);
    }
}

ListReport listDriveReport(const platform::Platform& p, const QString& drive) {
    switch (typeStep(p, drive, kLfCr + kLfCr)) {
    case TypeStep::Stop:
        return {};
    case TypeStep::NoNetwork:
        return {ListReport::Append, {kCheckNetwork}};
    case TypeStep::Go:
        break;
    }
    return {ListReport::Replace, driveReportLines(p.drives, drive)};
}

} // namespace info
