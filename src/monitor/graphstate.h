#pragma once

#include "monitor/geometry.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace monitor {

// What the graph shows; a stored value outside these shows nothing.
enum class GraphSource : std::int16_t { FreeResources = 0, Cpu = 1, DialUp = 2 };

// What the graph's caption says: nothing, the name of its source, that the dial-up link is down,
// or a reading: the free resources in percent (none when unknown) or the link speed in hundreds
// of bits per second.
struct GraphLabel {
    enum class Kind : std::int8_t { Blank, SourceName, NoLink, FreePercent, Speed };
    Kind kind = Kind::Blank;
    std::optional<int> value;

    // The reading shown, 0 when none is.
    int reading() const {
        return kind == Kind::FreePercent || kind == Kind::Speed ? value.value_or(0) : 0;
    }
};

// The caption of the graph field for a label: "", "FSR", "00.0", " 45%", "28.8".
QString graphLabelText(const GraphLabel& label);

// The graph's eleven bars, the label its caption shows, and the count of ticks that
// drives the graph's and the network drives' cadence.
class GraphState {
  public:
    explicit GraphState(const GraphBars& design) : bars_(design) {}

    const GraphLabel& label() const { return label_; }
    void setLabel(const GraphLabel& label) { label_ = label; }

    const GraphBars& bars() const { return bars_; }
    // A new reading enters at bar 0 and the history moves one bar to the left; the
    // colour stays when none is given.
    void addReading(int top, std::optional<std::uint32_t> colour);
    // Every bar at one height and colour.
    void fill(int top, std::uint32_t colour);
    void setColour(std::uint32_t colour);
    // Bars first..first+count-1 full height or empty: the dial-up activity.
    void setActivity(std::size_t first, std::size_t count, bool full, int fieldTop);
    // Every bar empty.
    void flatten();
    // Every bar's foot at this height; with reset, every bar empty there too.
    void setFoot(int y2, bool reset);
    // The bar's bars spread from the graph's left edge.
    void placeFrom(int graphLeft);

    // 0 until a tick got past its process count, then 1..11 and back to 1.
    int tickCount() const { return tickCount_; }
    void countTick() { ++tickCount_; }
    void wrapTickCount() {
        if (tickCount_ > 10)
            tickCount_ = 1;
    }

  private:
    GraphBars bars_;
    GraphLabel label_;
    std::int16_t tickCount_ = 0;
};

} // namespace monitor
