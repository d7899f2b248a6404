#pragma once

#include "platform/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace monitor {

// A rectangle in twips: left, top, width, height.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How far any position and how large any size may go, in twips: far beyond any screen, yet a
// sum of a few such values still fits an int, so no layout step can overflow.
constexpr int kTwipsLimit = 1 << 24;

// A position, or with low = 0 a size, brought into that range.
inline int boundedTwips(double twips, int low = -kTwipsLimit) {
    if (std::isnan(twips))
        return 0;
    return static_cast<int>(std::clamp(twips, static_cast<double>(low), double{kTwipsLimit}));
}

// One vertical bar of the history graph, in the window's twips.
struct GraphBar {
    int x = 0;
    int y1 = 0; // the top, which moves with the reading
    int y2 = 0; // the foot
    int widthPx = 1;
    std::uint32_t colour = palette::LightGrey;
};

// The eleven bars of the graph: the newest is bar 0, at the right.
using GraphBars = std::array<GraphBar, 11>;

} // namespace monitor
