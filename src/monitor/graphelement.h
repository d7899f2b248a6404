#pragma once

#include "monitor/element.h"

#include <array>

namespace monitor {

// One vertical bar of the history graph, in the window's twips.
struct GraphBar {
    int x = 0;
    int y1 = 0;
    int y2 = 0;
    int widthPx = 1;
    std::uint32_t colour = 12632256;
};

using GraphBars = std::array<GraphBar, 11>;

// The graph field: draws the bars behind its caption, so the history is data, not pixels.
class GraphElement : public Element {
  public:
    GraphElement(QWidget* parent, platform::Display& display, const GraphBars& bars);

  protected:
    void paintBehindCaption(QPainter& p) override;

  private:
    const GraphBars& bars_;
};

} // namespace monitor
