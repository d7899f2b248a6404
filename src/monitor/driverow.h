#pragma once

#include "monitor/driveslots.h"
#include "monitor/element.h"
#include "platform/platform.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace monitor {

// The drive row: the drive each slot shows and what its letter and free-space elements say.
// The elements belong to the window, which lays them out and hands them over once they are made
// (show); the row only writes to them.
class DriveRow {
  public:
    DriveRow(platform::Drives& drives, int slotCount) : drives_(drives), slots_(slotCount) {}
    // The letter and free-space elements, by slot.
    void show(std::vector<Element*> letters, std::vector<Element*> freeSpace) {
        letters_ = std::move(letters);
        free_ = std::move(freeSpace);
    }

    const DriveSlots& driveSlots() const { return slots_; }
    // Shows these drives in slots 0.. (at most the slot count) and hides the rest.
    void assign(std::vector<DriveSlot> list);
    // Whether the drive in this slot takes its free space from the extended call.
    void markFat32(int slot);
    // Measures the slots on a tick; network slots only on every tenth (the graph's tick count
    // paces them).
    void refresh(int tickCount);

  private:
    std::int64_t freeSpaceByClusters(const QString& root);
    std::int64_t freeSpaceInBytes(const QString& root);
    // Whether a network slot is measured on this tick; asks its connection when it is due.
    bool networkSlotDue(int n, int tickCount);
    void showFreeSpace(int n, std::int64_t bytes);
    Element& letter(int n) const { return *letters_[static_cast<std::size_t>(n)]; }
    Element& freeField(int n) const { return *free_[static_cast<std::size_t>(n)]; }

    platform::Drives& drives_;
    DriveSlots slots_;
    std::vector<Element*> letters_;
    std::vector<Element*> free_;
};

} // namespace monitor
