#pragma once

#include "monitor/monitorsettings.h"

#include <QString>
#include <cstdint>

namespace monitor {

// The texts the figures, the buttons and their hints show, as pure functions of a reading.

// The stopwatch reading of a number of seconds: "0:59", "1:00", "100:00".
QString stopwatchText(std::int64_t seconds);
// The free-memory figure: "M 0K", "512B", "7812K".
QString freeMemoryText(std::uint64_t bytes);
// The memory figure's hint; empty for a stored number that is no figure.
QString memoryHint(MemoryFigure figure);
// The memory figure the memory button shows next; a stored number that is no figure stays.
MemoryFigure memoryFigureAfter(MemoryFigure figure);

// The free-space text of a drive slot and its letter colour.
struct FreeSpaceClass {
    QString text;
    std::uint32_t colour;
};
FreeSpaceClass freeSpaceClass(std::int64_t bytes);

// The next update interval in seconds after one of x seconds.
int nextIntervalSeconds(double seconds);
// The update button's hint for an interval.
QString intervalHint(int ms);
// The update button's caption: the interval in seconds ("2.5"), or "H" above 9 seconds.
QString intervalCaption(int ms);
// What the stay-on-top button says of the window staying on top.
QString onTopText(bool onTop);

} // namespace monitor
