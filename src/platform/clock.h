#pragma once

#include <QDateTime>
#include <cstdint>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // Milliseconds since the machine started, wrapping at 32 bits.
    virtual std::uint32_t msSinceBoot() = 0;
    virtual void sleep(int ms) = 0;
};

} // namespace platform
