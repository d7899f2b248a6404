#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>

namespace platform {

struct DiskSpace {
    std::uint64_t bytesPerSector = 0;
    std::uint64_t sectorsPerCluster = 0;
    std::uint64_t freeClusters = 0; // available to the user
    std::uint64_t totalClusters = 0;
    std::uint64_t reservedClusters = 0; // free, but only to root: neither used nor available
};

// What kind of drive a root is, numbered as the classic drive-type query answers.
enum class DriveType : int {
    Unknown = 0,
    NoRoot = 1, // no drive has this letter
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

struct VolumeInfo {
    QString label;      // "" when the volume has none
    QString serial;     // the volume's UUID in capitals without dashes; "" when it has none
    QString fileSystem; // as fileSystemName() names it
};

// Drives are addressed by their root path, a letter followed by ":\".
class Drives {
  public:
    virtual ~Drives() = default;
    // One entry per drive of the system, each starting with its letter and a colon: "c: [/]".
    virtual QStringList driveList() = 0;
    // The file system's name in capitals ("EXT4", "FAT32"); nullopt when the drive is not there.
    virtual std::optional<QString> fileSystemName(const QString& root) = 0;
    virtual std::optional<DiskSpace> diskFreeSpace(const QString& root) = 0;
    // Free bytes available to the user.
    virtual std::optional<std::uint64_t> freeBytes(const QString& root) = 0;
    // While on, free-space queries of a local drive asked a moment ago take its last answer at
    // once and have it asked again for the next query, instead of waiting on the drive: the
    // monitor's refresh shows a figure one refresh old rather than wait.
    virtual void takeLastAnswers(bool on) = 0;
    // True when the drive is a network mount whose server answers.
    virtual bool networkConnected(const QString& root) = 0;
    // True while the drive has not answered since it was first asked, and has not been silent
    // long enough to count as failed: a query that failed meanwhile means "not known yet".
    virtual bool firstAnswerPending(const QString& root) = 0;
    // Whether the drive's file system answers a call within the bound now: before the program
    // opens a folder of it on its own thread (a file dialog), where a stuck mount would hold the
    // window. False for a drive that is not there.
    virtual bool answersNow(const QString& root) = 0;
    virtual DriveType driveType(const QString& root) = 0;
    // nullopt when the drive is not there.
    virtual std::optional<VolumeInfo> volumeInformation(const QString& root) = 0;
};

} // namespace platform
