#include "monitor/driverow.h"

#include "monitor/figuretext.h"

#include <QCoreApplication>
#include <limits>
#include <vector>

namespace monitor {

namespace {

QString rootOf(const QString& letter) {
    return letter + QStringLiteral(":\\");
}

std::int64_t saturated(std::uint64_t v) {
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(v, std::numeric_limits<std::int64_t>::max()));
}

} // namespace

void DriveRow::assign(std::vector<DriveSlot> list) {
    const DriveSlots before = slots_;
    slots_.assign(std::move(list));
    for (int i = 0; i < slots_.capacity(); ++i) {
        const bool used = i < slots_.used();
        letter(i).setVisible(used);
        freeField(i).setVisible(used);
        if (!used)
            continue;
        if (i >= before.used() || before[i].letter != slots_[i].letter)
            letter(i).setCaption(slots_[i].letter);
        if (slots_.reading(i) == SlotReading::NotMeasured)
            freeField(i).setCaption(QStringLiteral("FREE"));
        letter(i).setFontUnderline(slots_[i].network);
    }
}

void DriveRow::markFat32(int slot) {
    const auto fs = drives_.fileSystemName(rootOf(slots_[slot].letter));
    slots_.setFat32(slot, fs && fs->startsWith(QLatin1String("FAT32")));
}

std::int64_t DriveRow::freeSpaceByClusters(const QString& root) {
    // The product is taken in 64 bits: today's drives pass 2 GB many times over.
    const auto s = drives_.diskFreeSpace(root);
    if (!s)
        return 0;
    const std::uint64_t cluster = s->bytesPerSector * s->sectorsPerCluster;
    if (cluster != 0 && s->freeClusters > std::numeric_limits<std::uint64_t>::max() / cluster)
        return std::numeric_limits<std::int64_t>::max();
    return saturated(cluster * s->freeClusters);
}

std::int64_t DriveRow::freeSpaceInBytes(const QString& root) {
    return saturated(drives_.freeBytes(root).value_or(0));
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

void DriveRow::refresh(int tickCount) {
    const LastAnswers lastAnswers(drives_);
    // Slots showing the same drive ask once per tick; a row has a handful of slots.
    struct Answer {
        QString root;
        bool fat32;
        std::int64_t bytes;
    };
    std::vector<Answer> answered;
    const auto freeSpace = [&](const QString& root, bool fat32) {
        for (const Answer& a : answered) {
            if (a.fat32 == fat32 && a.root == root)
                return a.bytes;
        }
        const std::int64_t bytes = fat32 ? freeSpaceInBytes(root) : freeSpaceByClusters(root);
        answered.push_back({root, fat32, bytes});
        return bytes;
    };
    for (int n = 0; n < slots_.used(); ++n) {
        const DriveSlot& slot = slots_[n];
        const QString root = rootOf(slot.letter);
        if (slot.network && !networkSlotDue(n, tickCount))
            continue;
        const std::int64_t bytes = freeSpace(root, slot.fat32);
        // A drive that has not answered yet is not known to fail: the slot shows what it did.
        if (bytes <= 0 && drives_.firstAnswerPending(root))
            continue;
        showFreeSpace(n, bytes);
    }
}

bool DriveRow::networkSlotDue(int n, int tickCount) {
    // Network drives are slow: measured once, then on every tenth tick; one that failed waits
    // for its slot to be given a drive again.
    const SlotReading reading = slots_.reading(n);
    if (reading == SlotReading::Failed)
        return false;
    if (tickCount <= 10 && reading != SlotReading::NotMeasured)
        return false;
    const QString root = rootOf(slots_[n].letter);
    const bool connected = drives_.networkConnected(root);
    QCoreApplication::processEvents();
    if (connected)
        return true;
    if (!drives_.firstAnswerPending(root)) {
        freeField(n).setCaption(QStringLiteral("X"));
        slots_.setReading(n, SlotReading::Disconnected);
    }
    return false;
}

void DriveRow::showFreeSpace(int n, std::int64_t bytes) {
    // A drive's free space mostly stands still between ticks: its text is not made again.
    if (slots_.shows(n, bytes))
        return;
    const FreeSpaceClass c = freeSpaceClass(bytes);
    freeField(n).setCaption(c.text);
    letter(n).setForeColor(c.colour);
    slots_.setMeasured(n, bytes);
}

} // namespace monitor
