/*
 * Declares the Linux clock behind the Clock interface; it holds no state.
 */
#pragma once

#include "platform/clock.h"

namespace platform {

class LinuxClock : public Clock {
  public:
    QDateTime now() override;
    std::uint32_t msSinceBoot() override;
    void sleep(int ms) override;
};

} // namespace platform
