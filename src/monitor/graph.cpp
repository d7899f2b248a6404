/*
 * Turns CPU load, free resources and dial-up traffic into bar heights, colours and a caption. A
 * method first changes the state, then tells the element to repaint, so the element draws the new
 * values. Positions are worked out from the element's current place in twips, and show() must have
 * handed that element over before any of these methods runs.
 */
#include "monitor/graph.h"

#include "probes/statistics.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace monitor {

using palette::Green;
using palette::Red;
using palette::Yellow;

// Twips grow downwards, so 0 percent free is the field's top and 100 its foot. With top 100 and
// height 400, a load of 75 is 25 percent free and gives 200.
int Graph::topAt(double percentFree) const {
    const TwipRect panel = view().twips();
    return panel.top + static_cast<int>(std::lround(percentFree / 100.0 * panel.height));
}

int Graph::clampToField(int y) const {
    const TwipRect panel = view().twips();
    return std::clamp(y, panel.top, panel.top + panel.height);
}

void Graph::sampleCpu() {
    const std::int64_t v = probes::readStatistic(counters_, QStringLiteral("KERNEL\\CPUUsage"));
    std::optional<std::uint32_t> colour;
    if (v >= 95)
        colour = Red;
    else if (v >= 30)
        colour = Yellow;
    else if (v >= 0)
        colour = Green;
    // A negative load still enters the history, held at the field's foot.
    state_.addReading(clampToField(topAt(100.0 - static_cast<double>(v))), colour);
    view().updateBars();
    view().setReading(v >= 0 ? std::optional<int>(static_cast<int>(std::min<std::int64_t>(v, 100)))
                             : std::nullopt,
                      QCoreApplication::translate("monitor::Elements", "CPU Usage"));
}

void Graph::sampleFreeResources() {
    const auto r = probes::freeSystemResources(counters_, 0);
    const int v = r.value_or(0);
    // The label doubles as the memory of the last reading, so this test must come before showLabel
    // replaces it. An unknown reading compares as 0.
    if (v == state_.label().reading())
        return;
    view().setReading(r, QCoreApplication::translate("monitor::Elements", "Free Resources"));
    showLabel({GraphLabel::Kind::FreePercent, r});
    const std::uint32_t colour = v >= 70 ? Green : v >= 30 ? Yellow : Red;
    state_.fill(clampToField(topAt(100.0 - v)), colour);
    view().updateBars();
}

void Graph::showLabel(const GraphLabel& label) {
    state_.setLabel(label);
    view().setCaption(graphLabelText(label));
}

void Graph::flatten(std::optional<std::uint32_t> colour) {
    state_.flatten();
    // Flat bars stand for no percentage, so a screen reader gets none either.
    view().setReading(std::nullopt);
    if (colour)
        state_.setColour(*colour);
    view().updateBars();
}

void Graph::showActivity(std::size_t first, bool moved) {
    state_.setActivity(first, 5, moved, view().twips().top);
    view().updateBars();
}

void Graph::standOnFoot(bool reset) {
    const TwipRect panel = view().twips();
    state_.setFoot(panel.top + panel.height - 40, reset);
    view().update();
}

void Graph::placeBars() {
    state_.placeFrom(view().twips().left);
    // The bars change columns here. updateBars covers only the columns they stand in now and would
    // leave the old ones drawn, so the whole field is repainted.
    view().update();
}

} // namespace monitor
