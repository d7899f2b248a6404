#include "probes/statistics.h"

#include <array>
#include <limits>

namespace probes {

namespace {

const QString kStartSrv = QStringLiteral("PerfStats\\StartSrv");
const QString kStartStat = QStringLiteral("PerfStats\\StartStat");
const QString kStatData = QStringLiteral("PerfStats\\StatData");
const QString kStopStat = QStringLiteral("PerfStats\\StopStat");
const QString kStopSrv = QStringLiteral("PerfStats\\StopSrv");

const std::array<const char*, 3> kDiskCache = {"VMM\\cpgDiskcacheMin", "VMM\\cpgDiskcacheMac",
                                               "VMM\\cpgDiskcache"};

std::int16_t fitted(std::int64_t v) {
    const bool fits = v >= std::numeric_limits<std::int16_t>::min() &&
                      v <= std::numeric_limits<std::int16_t>::max();
    return fits ? static_cast<std::int16_t>(v) : std::int16_t{0};
}

} // namespace

void touchStatistic(platform::Counters& counters, const QString& controlKey,
                    const QString& valueName) {
    counters.touch(controlKey, valueName);
}

std::int64_t readStatistic(platform::Counters& counters, const QString& counter) {
    return counters.read(counter).value_or(kStatisticPreset);
}

std::int16_t readRegistryNumber(const platform::Platform& p, platform::Root root,
                                const QString& keyPath, const QString& valueName) {
    if (root != platform::Root::DynData)
        return fitted(p.registry.number(root, keyPath, valueName).value_or(kRegistryPreset));
    if (keyPath.compare(kStatData, Qt::CaseInsensitive) == 0)
        return fitted(p.counters.read(valueName).value_or(kRegistryPreset));
    p.counters.touch(keyPath, valueName);
    return fitted(kRegistryPreset);
}

std::int64_t readStatData(platform::Counters& counters, const QString& counter) {
    return counters.read(counter).value_or(kRegistryPreset);
}

void startStatistics(platform::Counters& c) {
    touchStatistic(c, QStringLiteral("PerfStats"), QString());
    touchStatistic(c, kStartSrv, QString());
    touchStatistic(c, kStartSrv, QStringLiteral("KERNEL"));
    touchStatistic(c, kStartStat, QString());
    touchStatistic(c, kStartStat, QStringLiteral("KERNEL\\CPUUsage"));
    touchStatistic(c, kStatData, QString());
    readStatistic(c, QStringLiteral("KERNEL\\CPUUsage")); // primes the first period
    touchStatistic(c, kStartSrv, QStringLiteral("VMM"));
    touchStatistic(c, kStartStat, QStringLiteral("VMM\\cpgSwapfile"));
    touchStatistic(c, kStartStat, QStringLiteral("VMM\\cpgSwapfileInUse"));
}

void startDialUpStatistics(platform::Counters& c) {
    touchStatistic(c, kStartSrv, QStringLiteral("Dial-Up Adapter"));
    touchStatistic(c, kStartStat, QStringLiteral("Dial-Up Adapter\\ConnectSpeed"));
    touchStatistic(c, kStartStat, QStringLiteral("Dial-Up Adapter\\BytesRecvd"));
    touchStatistic(c, kStartStat, QStringLiteral("Dial-Up Adapter\\BytesXmit"));
}

void startDiskCacheStatistics(platform::Counters& c) {
    for (const char* name : kDiskCache)
        touchStatistic(c, kStartStat, QLatin1String(name));
}

void stopDiskCacheStatistics(platform::Counters& c) {
    for (const char* name : kDiskCache)
        touchStatistic(c, kStopStat, QLatin1String(name));
}

void stopStatistics(platform::Counters& c) {
    for (const char* name :
         {"KERNEL\\CPUUsage", "VMM\\cpgDiskcacheMin", "VMM\\cpgDiskcacheMac", "VMM\\cpgDiskcache",
          "VMM\\cpgSwapfile", "VMM\\cpgSwapfileInUse", "Dial-Up Adapter\\ConnectSpeed",
          "Dial-Up Adapter\\BytesRecvd", "Dial-Up Adapter\\BytesXmit"})
        touchStatistic(c, kStopStat, QLatin1String(name));
    for (const char* name : {"Dial-Up Adapter", "KERNEL", "VMM"})
        touchStatistic(c, kStopSrv, QLatin1String(name));
}

std::optional<std::int16_t> freeSystemResources(platform::Counters& counters, int selector) {
    const auto v = counters.freeResources(selector);
    return v ? std::optional(static_cast<std::int16_t>(*v)) : std::nullopt;
}

} // namespace probes
