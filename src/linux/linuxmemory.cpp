/*
 * Reads memory and swap from one meminfo snapshot and converts them to bytes. Without a total
 * above zero and an available figure there is no status, while missing swap lines count as no
 * swap.
 */
#include "linux/linuxmemory.h"

#include "linux/procfiles.h"

#include <algorithm>
#include <array>

namespace platform {

LinuxMemory::LinuxMemory(const QString& procRoot)
    : meminfo_(procRoot + QLatin1String("/meminfo")) {}

std::optional<MemoryStatus> LinuxMemory::status() {
    const auto text = meminfo_.read();
    if (!text)
        return std::nullopt;
    constexpr std::array<QByteArrayView, 4> kNames{"MemTotal", "MemAvailable", "SwapTotal",
                                                   "SwapFree"};
    std::array<std::optional<std::uint64_t>, kNames.size()> kb;
    meminfoValues(*text, kNames, kb);
    const auto [total, available, swapTotal, swapFree] = kb;
    if (!total || *total == 0 || !available)
        return std::nullopt;
    const std::uint64_t avail = std::min(*available, *total);
    MemoryStatus s;
    s.totalPhys = *total * 1024;
    s.availPhys = avail * 1024;
    // The available share is rounded down, so the load rounds up: 3000 of 8000 is 37 percent
    // available and a load of 63. The cap above keeps it within 0 to 100.
    s.memoryLoad = static_cast<int>(100 - avail * 100 / *total);
    s.totalPageFile = swapTotal.value_or(0) * 1024;
    s.availPageFile = std::min(swapFree.value_or(0), swapTotal.value_or(0)) * 1024;
    return s;
}

} // namespace platform
