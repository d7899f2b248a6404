#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace monitor {

// One drive slot in use: its letter, whether it is a network drive, and whether its file
// system is FAT32 (its free space then comes from the extended call).
struct DriveSlot {
    QString letter;
    bool network = false;
    bool fat32 = false;
};

// What a slot's free-space field shows, which paces the next look at a network drive.
enum class SlotReading {
    NotMeasured,  // "FREE": never answered since the slot got its drive
    Failed,       // "XXX": the drive reported no free space, or could not be asked
    Disconnected, // "X": a network drive whose connection query failed
    Measured,     // the free space
};

// The drive list in use: always an unbroken run from slot 0, never more than the window has.
class DriveSlots {
  public:
    explicit DriveSlots(int capacity) : capacity_(capacity) {}

    int capacity() const { return capacity_; }
    int used() const { return static_cast<int>(slots_.size()); }
    const DriveSlot& operator[](int i) const { return slots_[static_cast<std::size_t>(i)]; }

    // The list beyond the capacity are dropped. A slot keeps its reading while it keeps its
    // letter; a slot given another drive is not measured yet.
    void assign(std::vector<DriveSlot> list);
    void setFat32(int i, bool on) { slots_[static_cast<std::size_t>(i)].fat32 = on; }
    SlotReading reading(int i) const { return readings_[static_cast<std::size_t>(i)].kind; }
    void setReading(int i, SlotReading r) { readings_[static_cast<std::size_t>(i)] = {r, 0}; }
    // The free space a slot shows: Measured, or Failed for none.
    void setMeasured(int i, std::int64_t bytes);
    // Whether the slot shows this free space already.
    bool shows(int i, std::int64_t bytes) const;

  private:
    struct Reading {
        SlotReading kind = SlotReading::NotMeasured;
        std::int64_t bytes = 0; // what a Measured or Failed slot shows
    };
    int capacity_;
    std::vector<DriveSlot> slots_;
    std::vector<Reading> readings_;
};

} // namespace monitor
