#pragma once

#include "monitor/graphstate.h"

#include <cstdint>

namespace monitor {

// Which memory figure shows. The stored number may be another: the tick then shows free memory
// for one below 1 and leaves the figure alone above 4, the memory button leaves it be, and a save
// writes it back as it was.
enum class MemoryFigure : std::int16_t { FreePhysical = 1, UsedPercent, SwapSize, SwapInUse };

// The user's choices the settings file keeps: the load step fills them, Options edits them and
// Save Settings writes them. MonitorWindow owns the one copy; a change goes through
// MonitorWindow::changeSettings so it takes effect.
struct MonitorSettings {
    MemoryFigure memory = MemoryFigure::FreePhysical;
    GraphSource graph = GraphSource::FreeResources;
    // The tray icon shows dial-up activity.
    bool trayShowsDialUp = false;
    // Ask before logging off, restarting or shutting down.
    bool warnExit = false;
    // Minutes between automatic reminder checks; 0 is off.
    std::int8_t remindMinutes = 0;
    // Milliseconds between refreshes, at least kShortestUpdateMs.
    int updateMs = 0;
    bool onTop = false;
    // The time on the 24-hour clock ("HH:MM") rather than "h:mm A/P".
    bool clock24 = false;
    // The date day first ("dd/mm/yy") rather than month first.
    bool dayFirst = false;

    static constexpr int kShortestUpdateMs = 100;

    bool operator==(const MonitorSettings&) const = default;
};

} // namespace monitor
