#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <optional>

namespace probes {

// What a read leaves when the counter cannot be read.
inline constexpr std::int64_t kStatisticPreset = 64;
inline constexpr std::int64_t kRegistryPreset = 256;

std::int64_t readStatistic(platform::Counters& counters, const QString& counter);

// A counter read directly under the data key, in 64 bits: the registry preset when it cannot
// be read.
std::int64_t readStatData(platform::Counters& counters, const QString& counter);

// The CPU counter measures from now on.
void startStatistics(platform::Counters& counters);

std::optional<std::int16_t> freeSystemResources(platform::Counters& counters, int selector);

} // namespace probes
