#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <optional>

namespace probes {

// What a read leaves when the counter cannot be read.
inline constexpr std::int64_t kStatisticPreset = 64;
inline constexpr std::int64_t kRegistryPreset = 256;

void touchStatistic(platform::Counters& counters, const QString& controlKey,
                    const QString& valueName);
std::int64_t readStatistic(platform::Counters& counters, const QString& counter);

// A number under any root; counters are reached through the dynamic-data root's keys,
// where any key but the data key is a touch. 0 when the value does not fit 16 bits.
std::int16_t readRegistryNumber(const platform::Platform& p, platform::Root root,
                                const QString& keyPath, const QString& valueName);

// A counter read directly under the data key, in 64 bits: the registry preset when it cannot
// be read.
std::int64_t readStatData(platform::Counters& counters, const QString& counter);

void startStatistics(platform::Counters& counters);
void startDialUpStatistics(platform::Counters& counters);
void startDiskCacheStatistics(platform::Counters& counters);
void stopDiskCacheStatistics(platform::Counters& counters);
void stopStatistics(platform::Counters& counters);

std::optional<std::int16_t> freeSystemResources(platform::Counters& counters, int selector);

} // namespace probes
