#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct MemoryStatus {
    int memoryLoad = 0; // percent in use
    std::uint64_t totalPhys = 0;
    std::uint64_t availPhys = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availPageFile = 0;
};

class Memory {
  public:
    virtual ~Memory() = default;
    // nullopt when the figures cannot be read.
    virtual std::optional<MemoryStatus> status() = 0;
};

} // namespace platform
