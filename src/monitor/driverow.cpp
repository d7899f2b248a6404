#include "monitor/monitorwindow.h"

#include "text/numberpattern.h"

#include <QCoreApplication>
#include <QHash>
#include <limits>

namespace monitor {

namespace {

constexpr double kMiB = 1048576.0;
using palette::DarkBlue;
using palette::DarkGreen;
using palette::DarkRed;

QString rootOf(const QString& letter) {
    return letter + QStringLiteral(":\\");
}

std::int64_t saturated(std::uint64_t v) {
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(v, std::numeric_limits<std::int64_t>::max()));
}

} // namespace

FreeSpaceClass freeSpaceClass(std::int64_t v) {
    if (v <= 0)
        return {QStringLiteral("XXX"), DarkRed};
    const double mb = static_cast<double>(v) / kMiB;
    if (v >= 1048523572)
        return {text::formatNumber(mb, u"#####M"), DarkBlue};
    if (v >= 52376372)
        return {text::formatNumber(mb, u"#####.0M"), DarkBlue};
    if (v >= 10433332)
        return {text::formatNumber(mb, u"#####.0M"), DarkGreen};
    if (v > 2097152)
        return {text::formatNumber(mb, u"#####.0M"), DarkRed};
    return {text::formatNumber(static_cast<double>(v) / 1024.0, u"#####K"), DarkRed};
}

void MonitorWindow::markFat32(const QString& letter, int slot) {
    const auto fs = platform_.drives.fileSystemName(rootOf(letter));
    drives_.setFat32(slot, fs && fs->startsWith(QLatin1String("FAT32")));
}

std::int64_t MonitorWindow::freeSpaceByClusters(const QString& root) {
    // The product is taken in 64 bits: today's drives pass 2 GB many times over.
    const auto s = platform_.drives.diskFreeSpace(root);
    if (!s)
        return 0;
    const std::uint64_t cluster = s->bytesPerSector * s->sectorsPerCluster;
    if (cluster != 0 && s->freeClusters > std::numeric_limits<std::uint64_t>::max() / cluster)
        return std::numeric_limits<std::int64_t>::max();
    return saturated(cluster * s->freeClusters);
}

std::int64_t MonitorWindow::freeSpaceInBytes(const QString& root) {
    return saturated(platform_.drives.freeBytes(root).value_or(0));
}

namespace {

// The drive row shows what each local drive answered last time and has it asked again for the
// next tick, rather than wait on it inside the tick.
class LastAnswers {
  public:
    explicit LastAnswers(platform::Drives& drives) : drives_(drives) {
        drives_.takeLastAnswers(true);
    }
    ~LastAnswers() { drives_.takeLastAnswers(false); }
    LastAnswers(const LastAnswers&) = delete;
    LastAnswers& operator=(const LastAnswers&) = delete;

  private:
    platform::Drives& drives_;
};

} // namespace

void MonitorWindow::refreshDriveRow() {
    const LastAnswers lastAnswers(platform_.drives);
    // Slots showing the same drive ask once per tick.
    QHash<QString, std::int64_t> answered;
    const auto freeSpace = [&](const QString& root, bool fat32) {
        const QString key = (fat32 ? QStringLiteral("32 ") : QString()) + root;
        auto known = answered.constFind(key);
        if (known == answered.cend())
            known =
                answered.insert(key, fat32 ? freeSpaceInBytes(root) : freeSpaceByClusters(root));
        return *known;
    };
    for (int n = 0; n < drives_.used(); ++n) {
        const DriveSlot& slot = drives_[n];
        const QString root = rootOf(slot.letter);
        if (slot.network && !networkSlotDue(n))
            continue;
        const std::int64_t bytes = freeSpace(root, slot.fat32);
        // A drive that has not answered yet is not known to fail: the slot shows what it did.
        if (bytes <= 0 && platform_.drives.firstAnswerPending(root))
            continue;
        showFreeSpace(n, bytes);
    }
}

bool MonitorWindow::networkSlotDue(int n) {
    // Network drives are slow: measured once, then on every tenth tick; one that failed waits
    // for its slot to be given a drive again.
    const SlotReading reading = drives_.reading(n);
    if (reading == SlotReading::Failed)
        return false;
    if (graph_.tickCount() <= 10 && reading != SlotReading::NotMeasured)
        return false;
    const QString root = rootOf(drives_[n].letter);
    const bool connected = platform_.drives.networkConnected(root);
    QCoreApplication::processEvents();
    if (connected)
        return true;
    if (!platform_.drives.firstAnswerPending(root)) {
        driveFree[static_cast<std::size_t>(n)]->setCaption(QStringLiteral("X"));
        drives_.setReading(n, SlotReading::Disconnected);
    }
    return false;
}

void MonitorWindow::showFreeSpace(int n, std::int64_t bytes) {
    const auto slot = static_cast<std::size_t>(n);
    const FreeSpaceClass c = freeSpaceClass(bytes);
    driveFree[slot]->setCaption(c.text);
    driveLetters[slot]->setForeColor(c.colour);
    drives_.setReading(n, bytes > 0 ? SlotReading::Measured : SlotReading::Failed);
}

} // namespace monitor
