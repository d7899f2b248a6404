/*
 * Turns the monitor's readings into the short texts and colours its figures and buttons show, and
 * works out the next choice when a button is pressed. The functions keep no state, so a result
 * depends on the argument and, for the hints, on the installed translation. Number texts go
 * through the patterns of text::formatNumber, while hints are looked up in the translation context
 * monitor::Elements.
 */
#include "monitor/figuretext.h"

#include "platform/palette.h"
#include "text/numberpattern.h"
#include "text/numbertext.h"

#include <QCoreApplication>

namespace monitor {

// Minutes are not carried into hours: 3725 seconds read 62:05.
QString stopwatchText(std::int64_t seconds) {
    if (seconds >= 60) {
        const std::int64_t minutes = seconds / 60; // whole minutes only
        return text::formatNumber(static_cast<double>(minutes), u"##0") + QLatin1Char(':') +
               text::formatNumber(static_cast<double>(seconds % 60), u"0#");
    }
    return QStringLiteral("0:") + text::formatNumber(static_cast<double>(seconds), u"0#");
}

QString freeMemoryText(std::uint64_t bytes) {
    if (bytes == 0)
        return QStringLiteral("M 0K");
    if (bytes < 1024)
        return text::formatNumber(static_cast<double>(bytes), u"####B");
    const std::uint64_t kilobytes = bytes / 1024; // the fraction is dropped, not rounded
    return text::formatNumber(static_cast<double>(kilobytes), u"####K");
}

QString memoryHint(MemoryFigure figure) {
    switch (figure) {
    case MemoryFigure::FreePhysical:
        return QCoreApplication::translate("monitor::Elements", "MEM=Free Physical");
    case MemoryFigure::UsedPercent:
        return QCoreApplication::translate("monitor::Elements", "MEM=Used Physical");
    case MemoryFigure::SwapSize:
        return QCoreApplication::translate("monitor::Elements", "SwapFile Size");
    case MemoryFigure::SwapInUse:
        return QCoreApplication::translate("monitor::Elements", "SwapFile Usage");
    }
    // Reached only by a number outside the enum. Without a default case a compiler can warn when a
    // new figure has no hint.
    return {};
}

MemoryFigure memoryFigureAfter(MemoryFigure figure) {
    switch (figure) {
    case MemoryFigure::FreePhysical:
        return MemoryFigure::UsedPercent;
    case MemoryFigure::UsedPercent:
        return MemoryFigure::SwapSize;
    case MemoryFigure::SwapSize:
        return MemoryFigure::SwapInUse;
    case MemoryFigure::SwapInUse:
        return MemoryFigure::FreePhysical;
    }
    return figure;
}

FreeSpaceClass freeSpaceClass(std::int64_t v) {
    using palette::DarkBlue;
    using palette::DarkGreen;
    using palette::DarkRed;
    // A full drive (0 bytes) and a negative count get the same mark, before any division.
    if (v <= 0)
        return {QStringLiteral("XXX"), DarkRed};
    const double mb = static_cast<double>(v) / 1048576.0;
    // The limits are the first byte counts at or above 999.95, 49.95 and 9.95 MB, where one
    // decimal rounds up to 1000.0, 50.0 and 10.0. Text and colour thus switch with the number
    // shown: one byte less than this limit still reads 999.9M. The tests must run from large to
    // small, as the first match decides.
    if (v >= 1048523572)
        return {text::formatNumber(mb, u"#####M"), DarkBlue};
    if (v >= 52376372)
        return {text::formatNumber(mb, u"#####.0M"), DarkBlue};
    if (v >= 10433332)
        return {text::formatNumber(mb, u"#####.0M"), DarkGreen};
    // Exactly 2 MB is not above the limit and reads 2048K.
    if (v > 2097152)
        return {text::formatNumber(mb, u"#####.0M"), DarkRed};
    return {text::formatNumber(static_cast<double>(v) / 1024.0, u"#####K"), DarkRed};
}

int nextIntervalSeconds(double seconds) {
    if (seconds > 9)
        return 1;
    if (seconds == 9)
        return 30;
    // Matches whole seconds only, which a double holds exactly: 4 gives 5, 8 gives 9.
    for (int x = 8; x >= 2; --x) {
        if (seconds == x)
            return x + 1;
    }
    // An interval between whole seconds, such as 2.5, goes to 5.
    return seconds <= 1 ? 2 : 5;
}

QString intervalHint(int ms) {
    if (ms >= 10000)
        return QCoreApplication::translate("monitor::Elements", "Updates: Half Minute");
    // 1000 ms and anything shorter fall through to the last text.
    if (ms > 1000)
        return QCoreApplication::translate("monitor::Elements", "Updates: %1 Seconds")
            .arg(text::blankLed(ms / 1000.0));
    return QCoreApplication::translate("monitor::Elements", "Updates: Each Second");
}

QString intervalCaption(int ms) {
    const double seconds = ms / 1000.0;
    // QString::number drops trailing zeros, so 2000 ms read 2 and 2500 ms read 2.5.
    return seconds > 9 ? QStringLiteral("H") : QString::number(seconds);
}

QString onTopText(bool onTop) {
    return onTop ? QCoreApplication::translate("monitor::Elements", "Will Stay on Top")
                 : QCoreApplication::translate("monitor::Elements", "Will NOT Stay on Top");
}

} // namespace monitor
