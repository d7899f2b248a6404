#pragma once

#include "platform/palette.h"

#include <array>
#include <cstdint>

namespace monitor {

// A rectangle in twips: left, top, width, height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One vertical bar of the history graph, in the window's twips.
struct GraphBar {
    int x = 0;
    int y1 = 0; // the top, which moves with the reading
    int y2 = 0; // the foot
    int widthPx = 1;
    std::uint32_t colour = palette::LightGrey;
};

// Line1(0..10): the newest bar is Line1(0), at the right.
using GraphBars = std::array<GraphBar, 11>;

} // namespace monitor
