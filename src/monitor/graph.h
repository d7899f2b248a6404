#pragma once

#include "monitor/graphelement.h"
#include "monitor/graphstate.h"
#include "platform/platform.h"

#include <cstdint>
#include <optional>

namespace monitor {

// The graph: its bars and label, the element that shows them, and the readings that move
// them. The window decides what the graph shows; the graph draws it. The element belongs to
// the window, which lays it out and hands it over once it is made (show).
class Graph {
  public:
    Graph(const GraphBars& design, platform::Counters& counters)
        : state_(design), counters_(counters) {}
    void show(GraphElement& view) { view_ = &view; }

    const GraphState& state() const { return state_; }

    // A CPU reading enters at the right, coloured by the load; a negative one keeps the colour.
    void sampleCpu();
    // The free resources fill every bar and the caption, when they changed.
    void sampleFreeResources();
    void showLabel(const GraphLabel& label);
    // Every bar empty, in this colour or the one it has.
    void flatten(std::optional<std::uint32_t> colour = {});
    // Bars first..first+4 full or empty: the dial-up traffic of one direction.
    void showActivity(std::size_t first, bool moved);
    // The bars stand on the field's foot; with reset, empty there too.
    void standOnFoot(bool reset);
    // The bars spread from the field's left edge.
    void placeBars();

    void countTick() { state_.countTick(); }
    void wrapTickCount() { state_.wrapTickCount(); }

  private:
    GraphElement& view() const { return *view_; }
    int topAt(double percentFree) const;
    // Odd readings (a negative load) must not draw outside the field.
    int clampToField(int y) const;

    GraphState state_;
    platform::Counters& counters_;
    GraphElement* view_ = nullptr;
};

} // namespace monitor
