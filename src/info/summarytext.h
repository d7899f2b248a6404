#pragma once

#include "platform/machinefacts.h"
#include "platform/memory.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The texts of the system information window's rows, each from the facts it shows.
namespace info {

// A value the machine does not have, as the summary's text-file rows show it.
QString unknownValue();

// The type number, a blank and the model, a blank and the maker, for the parts there are;
// a bare 586 is "Pentium Class or Newer".
QString processorText(const platform::Processor& cpu);
QString resolutionText(QSize pixels);
// "24 Bit True Color: 16.7 Million Colors"; an unknown depth is "XX Bit Unable to Determine".
QString colourText(std::optional<int> bits);
QString shellText(const std::optional<QString>& shell);
QString tempText(const QString& folder);
// Whole kilobytes of a byte count in a number pattern ("#,###K").
QString kilobytesText(std::uint64_t bytes, const char16_t* pattern);
// " 45%": a percentage with its leading blank.
QString percentText(int percent);

struct MemoryTexts {
    QString totalPhys;
    QString availPhys;
    QString load;
};
MemoryTexts memoryTexts(const platform::MemoryStatus& m);

// The six swap and cache counters in the order the refresh reads them, as bytes.
enum CacheCounter : std::size_t {
    DiskCache,
    DiskCacheMac,
    DiskCacheMin,
    Swapfile,
    SwapfileInUse,
    DiskCacheMid,
    CacheCounterCount
};
// nullopt for a counter that could not be read.
using CacheFigures = std::array<std::optional<std::int64_t>, CacheCounterCount>;
// The later family lists the middle size as well.
QString diskCacheText(const CacheFigures& bytes, bool withMiddle);
QString swapFileText(const CacheFigures& bytes);

QString processesText(std::int64_t processes, std::int64_t threads);
QString timeDateText(const QDateTime& now, bool clock24, bool dayFirst);
// The first letter of each drive list entry, in capitals, joined by commas.
QString driveLettersText(const QStringList& driveList);

// The colour of a resource bar for a free percentage.
std::uint32_t resourceBarColour(int percent);

} // namespace info
