#pragma once

#include "monitor/geometry.h"
#include "monitor/monitorsettings.h"

#include <array>
#include <cstdint>
#include <optional>

namespace options {

// The update intervals offered, in seconds, and the reminder intervals in minutes (0 is off).
inline constexpr std::array kUpdateSeconds{1, 2, 3, 4, 5, 6, 7, 8, 9, 30};
inline constexpr std::array<std::int8_t, 6> kRemindMinutes{0, 5, 10, 15, 30, 60};
// The memory figures, in the order of the memory choices.
inline constexpr std::array kMemoryFigures{
    monitor::MemoryFigure::FreePhysical, monitor::MemoryFigure::UsedPercent,
    monitor::MemoryFigure::SwapSize, monitor::MemoryFigure::SwapInUse};

using monitor::TwipRect;

// Where the Options window's frames and controls sit; the tower and the bar differ only here.
// Controls inside a frame are placed relative to it.
struct OptionsLayout {
    int width;
    int height;
    TwipRect updateFrame;
    TwipRect updateChange;
    TwipRect memFrame;
    std::array<int, 4> memTops;
    TwipRect memChange;
    TwipRect onTopFrame;
    std::array<TwipRect, 2> onTop;
    TwipRect onTopChange;
    std::optional<TwipRect> barHeightFrame;
    TwipRect startFrame;
    std::array<TwipRect, 3> start;
    TwipRect startChange;
    TwipRect warnFrame;
    std::array<TwipRect, 2> warn;
    TwipRect warnChange;
    TwipRect graphFrame;
    std::array<TwipRect, 4> graph; // CPU, FSR, Dial-Up Adapter, the tray check box
    TwipRect graphChange;
    int resetWidth;

    static const OptionsLayout& tower();
    static const OptionsLayout& bar();
};

} // namespace options
