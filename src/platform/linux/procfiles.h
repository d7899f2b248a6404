#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The whole of a small kernel file in one read; nullopt when it cannot be opened.
std::optional<QByteArray> readProcFile(const QString& path);

// The number after "Name:" in /proc/meminfo-style text, in the unit written (kB);
// nullopt when the line is missing or holds no number.
std::optional<std::uint64_t> meminfoValue(QByteArrayView text, QByteArrayView name);

// The leading unsigned decimal number of a text (blanks skipped); nullopt without one.
std::optional<std::uint64_t> leadingNumber(QByteArrayView text);

// Jiffies of the aggregate "cpu" line of /proc/stat.
struct CpuTimes {
    std::uint64_t busy = 0;
    std::uint64_t total = 0;
};
std::optional<CpuTimes> parseCpuLine(QByteArrayView procStat);

// Counter and key names match without regard to case, as the logic spells them freely.
inline bool sameName(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace platform
