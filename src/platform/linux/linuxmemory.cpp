/*
 * Turns one read of meminfo into memory and swap figures in bytes and a load in percent. They all
 * come from the same text, so they fit together.
 */
#include "platform/linux/linuxmemory.h"

#include "platform/linux/procfiles.h"

#include <algorithm>

namespace platform {

LinuxMemory::LinuxMemory(const QString& procRoot)
    : meminfo_(procRoot + QLatin1String("/meminfo")) {}

std::optional<MemoryStatus> LinuxMemory::status() {
    const auto text = meminfo_.read();
    if (!text)
        return std::nullopt;
    const auto total = meminfoValue(*text, "MemTotal");
    const auto available = meminfoValue(*text, "MemAvailable");
    if (!total || *total == 0 || !available)
        return std::nullopt;
    // The cap keeps the load within 0 to 100. With 16000 kB in total and 4000 available, it is 100
    // - 25 = 75.
    const std::uint64_t avail = std::min(*available, *total);
    MemoryStatus s;
    s.totalPhys = *total * 1024;
    s.availPhys = avail * 1024;
    s.memoryLoad = static_cast<int>(100 - avail * 100 / *total);
    // Swap is optional: without its lines the figures are 0 and the call still succeeds.
    const std::uint64_t swapTotal = meminfoValue(*text, "SwapTotal").value_or(0);
    s.totalPageFile = swapTotal * 1024;
    s.availPageFile = std::min(meminfoValue(*text, "SwapFree").value_or(0), swapTotal) * 1024;
    return s;
}

} // namespace platform
