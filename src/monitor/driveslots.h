#pragma once

#include <QString>
#include <vector>

namespace monitor {

// One drive slot in use: its letter, whether it is a network drive, and whether its file
// system is FAT32 (its free space then comes from the extended call).
struct DriveSlot {
    QString letter;
    bool network = false;
    bool fat32 = false;
};

// The drive list in use: always an unbroken run from slot 0, never more than the window has.
class DriveSlots {
  public:
    explicit DriveSlots(int capacity) : capacity_(capacity) {}

    int capacity() const { return capacity_; }
    int used() const { return static_cast<int>(slots_.size()); }
    const DriveSlot& operator[](int i) const { return slots_[static_cast<std::size_t>(i)]; }

    // The list beyond the capacity are dropped.
    void assign(std::vector<DriveSlot> list);
    void setFat32(int i, bool on) { slots_[static_cast<std::size_t>(i)].fat32 = on; }

  private:
    int capacity_;
    std::vector<DriveSlot> slots_;
};

} // namespace monitor
