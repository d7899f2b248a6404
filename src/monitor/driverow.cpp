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

void MonitorWindow::refreshDriveRow() {
    // Slots showing the same drive ask once per tick: each question is a round trip to the
    // process that may wait on the drive.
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
        const auto i = static_cast<std::size_t>(n);
        Element* space = driveFree[i];
        const QString root = rootOf(slot.letter);
        if (slot.network) {
            // Network drives are slow: measured once, then on every tenth tick.
            if (space->caption() == QLatin1String("XXX"))
                continue;
            if (graph_.tickCount() <= 10 && space->caption() != QLatin1String("FREE"))
                continue;
            const bool connected = platform_.drives.networkConnected(root);
            QCoreApplication::processEvents();
            if (!connected) {
                if (!platform_.drives.firstAnswerPending(root))
                    space->setCaption(QStringLiteral("X"));
                continue;
            }
        }
        // Local volumes answer at once: the tick's own yield after the row lets events run.
        const std::int64_t bytes = freeSpace(root, slot.fat32);
        // A drive that has not answered yet is not known to fail: the slot shows what it did.
        if (bytes <= 0 && platform_.drives.firstAnswerPending(root))
            continue;
        showFreeSpace(i, bytes);
    }
}

void MonitorWindow::showFreeSpace(std::size_t slot, std::int64_t bytes) {
    const FreeSpaceClass c = freeSpaceClass(bytes);
    driveFree[slot]->setCaption(c.text);
    driveLetters[slot]->setForeColor(c.colour);
}

} // namespace monitor
