/*
 * Reads single counters for the callers; the two 64-bit reads replace a missing answer with their
 * preset, while freeSystemResources passes the gap on as nullopt.
 */
#include "probes/statistics.h"

namespace probes {

std::int64_t readStatistic(platform::Counters& counters, const QString& counter) {
    // A real reading of 64 looks the same as a failed one.
    return counters.read(counter).value_or(kStatisticPreset);
}

std::int64_t readStatData(platform::Counters& counters, const QString& counter) {
    return counters.read(counter).value_or(kRegistryPreset);
}

void startStatistics(platform::Counters& counters) {
    counters.restartCpuPeriod();
}

std::optional<std::int16_t> freeSystemResources(platform::Counters& counters, int selector) {
    const auto v = counters.freeResources(selector);
    return v ? std::optional(static_cast<std::int16_t>(*v)) : std::nullopt;
}

} // namespace probes
