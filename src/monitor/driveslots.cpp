#include "monitor/driveslots.h"

#include <algorithm>

namespace monitor {

void DriveSlots::assign(std::vector<DriveSlot> list) {
    // A slot without a letter ends the run.
    const auto end = std::find_if(list.begin(), list.end(),
                                  [](const DriveSlot& s) { return s.letter.isEmpty(); });
    list.erase(end, list.end());
    if (list.size() > static_cast<std::size_t>(capacity_))
        list.resize(static_cast<std::size_t>(capacity_));
    std::vector<Reading> readings(list.size());
    for (std::size_t i = 0; i < std::min(list.size(), slots_.size()); ++i) {
        if (list[i].letter == slots_[i].letter)
            readings[i] = readings_[i];
    }
    slots_ = std::move(list);
    readings_ = std::move(readings);
}

void DriveSlots::setMeasured(int i, std::int64_t bytes) {
    readings_[static_cast<std::size_t>(i)] = {
        bytes > 0 ? SlotReading::Measured : SlotReading::Failed, bytes};
}

bool DriveSlots::shows(int i, std::int64_t bytes) const {
    const Reading& r = readings_[static_cast<std::size_t>(i)];
    return (r.kind == SlotReading::Measured || r.kind == SlotReading::Failed) && r.bytes == bytes;
}

} // namespace monitor
