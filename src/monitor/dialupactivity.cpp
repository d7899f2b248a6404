/*
 * Remembers the last speed and byte totals to report changes, and paces the speed tip.
 */
#include "monitor/dialupactivity.h"

namespace monitor {

bool DialUpActivity::setSpeed(std::int32_t hundreds) {
    const bool changed = hundreds != lastSpeed_;
    lastSpeed_ = hundreds;
    return changed;
}

bool DialUpActivity::takeBytes(Direction d, std::int64_t total) {
    const bool moved = total != bytes_[d];
    bytes_[d] = total;
    return moved;
}

bool DialUpActivity::speedTipDue() {
    const bool due = speedTipCount_ == 0;
    // Counts 0 to 19, so calls 1, 21 and 41 are due.
    speedTipCount_ = static_cast<std::uint8_t>((speedTipCount_ + 1) % 20);
    return due;
}

} // namespace monitor
