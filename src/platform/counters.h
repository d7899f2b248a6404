#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// Live performance counters. Values are 64 bits wide: swap sizes and byte totals pass 2^31 on
// a modern machine.
class Counters {
  public:
    virtual ~Counters() = default;
    // The CPU counter's next read covers the time from now.
    virtual void restartCpuPeriod() = 0;
    // nullopt when the counter does not exist on this machine.
    virtual std::optional<std::int64_t> read(const QString& counter) = 0;
    // Free share 0..100 of the finite kernel resources: 0 system, 1 graphics, 2 user.
    virtual std::optional<int> freeResources(int selector) = 0;
};

} // namespace platform
