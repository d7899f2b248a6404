/*
 * Presents mounted file systems as lettered drives and answers questions about their type, space
 * and volume data. Listing the drives gives letters to the user's mounts, saves them in the
 * settings store and keeps them for later queries. A query takes the letter of its root to a mount
 * point and then to an entry of the mount table, which is read again only after a change. Space
 * figures come from a bounded stat of the mount, device properties from sysfs. No listing has to
 * come first, since a letter not in memory is looked up in the store.
 */
#include "linux/mountdrives.h"

#include "linux/procfiles.h"
#include "linux/volumes.h"

#include <QSet>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform {

// Matches the kernel's type name exactly, so a FUSE type missing from the set counts as local.
bool isNetworkFileSystem(const QString& type) {
    static const QSet<QString> network = {
        QStringLiteral("nfs"),        QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),       QStringLiteral("smbfs"),      QStringLiteral("ncpfs"),
        QStringLiteral("9p"),         QStringLiteral("afs"),        QStringLiteral("ceph"),
        QStringLiteral("glusterfs"),  QStringLiteral("fuse.sshfs"), QStringLiteral("sshfs"),
        QStringLiteral("fuse.davfs"), QStringLiteral("davfs"),      QStringLiteral("fuse.rclone"),
    };
    return network.contains(type);
}

MountTable::MountTable(QString mountinfoPath) : path_(std::move(mountinfoPath)) {
    // The descriptor serves to hear of changes, while the text is read by path. It stays open
    // between calls because the kernel remembers for each open file which change it has reported.
    // If it cannot be opened, the table is read once and then kept.
    fd_ = ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
}

MountTable::~MountTable() {
    if (fd_ >= 0)
        ::close(fd_);
}

const QList<MountEntry>& MountTable::current() {
    // The kernel flags a change of the mount table as an exceptional condition on the file.
    bool changed = !read_;
    if (fd_ >= 0 && read_) {
        pollfd p{fd_, POLLPRI, 0};
        // A timeout of 0 makes this a check that never waits.
        changed = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR)) != 0;
    }
    if (changed) {
        read_ = true;
        if (fd_ >= 0)
            ::lseek(fd_, 0, SEEK_SET);
        const auto text = readProcFile(path_);
        mounts_ = text ? parseMountinfo(*text) : QList<MountEntry>();
    }
    return mounts_;
}

MountDrives::MountDrives(SettingsStore& store, const QString& procRoot, QString sysRoot,
                         StatCall stat, std::chrono::milliseconds bound, QString devRoot,
                         SteadyNow now)
    : store_(store), sysRoot_(std::move(sysRoot)), devRoot_(std::move(devRoot)),
      table_(procRoot + QLatin1String("/self/mountinfo")),
      bounded_(std::move(stat), bound, std::move(now)) {}

// A letter whose mount is gone stays in letters_ but is left out of the list.
QStringList MountDrives::driveList() {
    const QList<MountEntry> mounts = userMounts(table_.current());
    const LetterTable known = readLetters(store_);
    const LetterTable now = assignLetters(known, mounts, QDate::currentDate());
    saveLetters(store_, known, now);
    letters_ = now.letters;

    QSet<QString> mounted;
    for (const MountEntry& m : mounts)
        mounted.insert(m.mountPoint);
    QStringList list;
    for (auto it = letters_.cbegin(); it != letters_.cend(); ++it) {
        if (mounted.contains(it.value()))
            list.append(QStringLiteral("%1: [%2]").arg(it.key().toLower(), shownPath(it.value())));
    }
    return list;
}

// Only the first character counts, in either case, so "c:" and "C" name the same drive.
std::optional<MountEntry> MountDrives::mountOf(const QString& root) {
    if (root.isEmpty() || !root[0].isLetter())
        return std::nullopt;
    const QChar letter = root[0].toUpper();
    // The other program may have lettered a new mount since we last looked.
    if (!letters_.contains(letter))
        letters_ = readLetters(store_).letters;
    const QString point = letters_.value(letter);
    if (point.isEmpty())
        return std::nullopt;
    const QList<MountEntry>& mounts = table_.current();
    for (auto it = mounts.crbegin(); it != mounts.crend(); ++it) {
        if (it->mountPoint == point)
            return *it; // the last mount on a point is the one in use
    }
    return std::nullopt;
}

StatReading MountDrives::stat(const MountEntry& m) {
    // Any type may hang: an overlay stacked on a stuck layer, a local disk in an I/O stall.
    // A network mount is asked only every tenth refresh, so its last answer would be old.
    const std::string path = pathToBytes(m.mountPoint).toStdString();
    if (lastAnswers_ && !isNetworkFileSystem(m.fsType))
        return bounded_.lookAgain(path);
    return bounded_.query(path);
}

std::optional<QString> MountDrives::fileSystemName(const QString& root) {
    const auto m = mountOf(root);
    if (!m)
        return std::nullopt;
    if (m->fsType == QLatin1String("vfat") || m->fsType == QLatin1String("msdos")) {
        // The FAT type follows from the cluster count alone.
        const auto s = stat(*m).stat;
        // FAT32 starts at 65525 clusters: 65524 blocks give "FAT", 65525 give "FAT32". Without an
        // answer from the mount the name is "FAT".
        return QString::fromLatin1(s && s->blocks >= 65525 ? "FAT32" : "FAT");
    }
    return m->fsType.toUpper();
}

std::uint64_t MountDrives::sectorSize(const QString& device) {
    const auto known = sectorSizes_.constFind(device);
    if (known != sectorSizes_.cend())
        return *known;
    // A partition has no queue of its own; its disk's is one folder up.
    const QString dev = sysRoot_ + QLatin1String("/dev/block/") + device;
    std::uint64_t size = 512;
    // The entries under /dev/block are symbolic links, so ".." has to be resolved by the kernel
    // from the link's target. Shortening the path as text would lose the device.
    for (const char* rel : {"/queue/logical_block_size", "/../queue/logical_block_size"}) {
        const auto text = readProcFile(dev + QLatin1String(rel));
        if (const auto n = text ? leadingNumber(*text) : std::nullopt; n && *n > 0) {
            size = *n;
            break;
        }
    }
    // The fallback of 512 is remembered too, so each device is looked up in sysfs once.
    sectorSizes_.insert(device, size);
    return size;
}

std::optional<DiskSpace> MountDrives::diskFreeSpace(const QString& root) {
    const auto m = mountOf(root);
    const auto s = m ? stat(*m).stat : std::nullopt;
    if (!s || s->fragmentSize == 0)
        return std::nullopt;
    std::uint64_t sector = sectorSize(m->device);
    // Sector size times sectors per cluster must give the fragment size exactly. 4096 over 512
    // gives 8 sectors; a fragment of 1024 on 4096-byte sectors leaves a remainder, so the sector
    // becomes 1024 and the count 1.
    if (s->fragmentSize % sector != 0)
        sector = s->fragmentSize;
    // Blocks that are free but not available to ordinary users: 1000 free and 950 available give
    // 50. The comparison keeps the unsigned subtraction from wrapping.
    const std::uint64_t reserved =
        s->freeBlocks > s->availableBlocks ? s->freeBlocks - s->availableBlocks : 0;
    return DiskSpace{sector, s->fragmentSize / sector, s->availableBlocks, s->blocks, reserved};
}

std::optional<std::uint64_t> MountDrives::freeBytes(const QString& root) {
    const auto m = mountOf(root);
    const auto s = m ? stat(*m).stat : std::nullopt;
    if (!s)
        return std::nullopt;
    return s->fragmentSize * s->availableBlocks;
}

// False for a local drive even when it answers; the type is tested first, so a local mount is not
// asked.
bool MountDrives::networkConnected(const QString& root) {
    const auto m = mountOf(root);
    return m && isNetworkFileSystem(m->fsType) && stat(*m).stat.has_value();
}

bool MountDrives::firstAnswerPending(const QString& root) {
    const auto m = mountOf(root);
    // The path is built as in stat(), so both ask about the same one.
    return m && bounded_.lastReading(pathToBytes(m->mountPoint).toStdString()).firstAnswerPending;
}

bool MountDrives::answersNow(const QString& root) {
    const auto m = mountOf(root);
    return m && bounded_.answersNow(pathToBytes(m->mountPoint).toStdString());
}

bool MountDrives::removable(const QString& device) {
    // A partition's flag is its disk's, one folder up.
    const QString dev = sysRoot_ + QLatin1String("/dev/block/") + device;
    for (const char* rel : {"/removable", "/../removable"}) {
        // The first file that can be read decides, whatever it holds.
        if (const auto text = readProcFile(dev + QLatin1String(rel)))
            return leadingNumber(*text) == 1;
    }
    return false;
}

// The order matters: an iso9660 image on a removable stick is a CdRom, and tmpfs never gets to the
// sysfs lookup. The mount itself is not asked, so one that hangs cannot delay the answer.
DriveType MountDrives::driveType(const QString& root) {
    const auto m = mountOf(root);
    if (!m)
        return DriveType::NoRoot;
    if (isNetworkFileSystem(m->fsType))
        return DriveType::Remote;
    if (m->fsType == QLatin1String("iso9660") || m->fsType == QLatin1String("udf") ||
        m->source.startsWith(QLatin1String("/dev/sr")))
        return DriveType::CdRom;
    if (m->fsType == QLatin1String("tmpfs") || m->fsType == QLatin1String("ramfs") ||
        m->source.startsWith(QLatin1String("/dev/zram")))
        return DriveType::RamDisk;
    return removable(m->device) ? DriveType::Removable : DriveType::Fixed;
}

std::optional<VolumeInfo> MountDrives::volumeInformation(const QString& root) {
    const auto fs = fileSystemName(root);
    const auto m = mountOf(root);
    // Each value comes from its own lookup, and the mount may vanish between the two, so both are
    // checked.
    if (!fs || !m)
        return std::nullopt;
    const VolumeIds ids = volumeIdsOf(devRoot_, m->source);
    return VolumeInfo{ids.label, serialOfUuid(ids.uuid), *fs};
}

} // namespace platform
