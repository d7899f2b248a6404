/*
 * Keeps the bars as plain numbers and puts the label into words. Nothing here draws, so the caller
 * repaints after a change. A bar is empty when its top equals its foot, so the feet must be set
 * before bars are emptied.
 */
#include "monitor/graphstate.h"

#include "text/numbertext.h"

namespace monitor {

QString graphLabelText(const GraphLabel& label) {
    switch (label.kind) {
    case GraphLabel::Kind::Blank:
        return {};
    case GraphLabel::Kind::SourceName:
        return QStringLiteral("FSR");
    case GraphLabel::Kind::NoLink:
        return QStringLiteral("00.0");
    case GraphLabel::Kind::FreePercent:
        return (label.value ? text::blankLed(static_cast<qint64>(*label.value)) : QString()) +
               QLatin1Char('%');
    case GraphLabel::Kind::Speed: {
        // Hundreds of bits per second, read as thousands with one decimal.
        const QString t = QString::number(label.value.value_or(0));
        // 1152 splits into 115 and 2 and reads 115.2.
        return t.chopped(1) + QLatin1Char('.') + t.right(1);
    }
    }
    return {};
}

void GraphState::addReading(int top, std::optional<std::uint32_t> colour) {
    if (colour)
        bars_[0].colour = *colour;
    bars_[0].y1 = top;
    // Runs from the oldest bar down, so each takes its neighbour's values before those are
    // overwritten. Bar 1 ends up equal to bar 0; a reading that an earlier call put into bar 0 was
    // copied to bar 1 by that same call.
    for (std::size_t n = bars_.size() - 1; n >= 1; --n) {
        bars_[n].y1 = bars_[n - 1].y1;
        bars_[n].colour = bars_[n - 1].colour;
    }
}

void GraphState::fill(int top, std::uint32_t colour) {
    for (GraphBar& b : bars_) {
        b.colour = colour;
        b.y1 = top;
    }
}

void GraphState::setColour(std::uint32_t colour) {
    for (GraphBar& b : bars_)
        b.colour = colour;
}

void GraphState::setActivity(std::size_t first, std::size_t count, bool full, int fieldTop) {
    for (std::size_t i = first; i < first + count && i < bars_.size(); ++i)
        bars_[i].y1 = full ? fieldTop : bars_[i].y2;
}

void GraphState::flatten() {
    for (GraphBar& b : bars_)
        b.y1 = b.y2;
}

void GraphState::setFoot(int y2, bool reset) {
    for (GraphBar& b : bars_) {
        b.y2 = y2;
        // Without reset the tops stay, so moving the feet changes the bars' lengths.
        if (reset)
            b.y1 = y2;
    }
}

void GraphState::placeFrom(int graphLeft) {
    // From a left edge of 0, bar 10 stands at 60, bar 9 at 145, bar 8 at 231 and bar 0 at 919.
    const int g = graphLeft + 60;
    bars_[10].x = g;
    bars_[9].x = g + 85;
    for (int k = 0; k <= 8; ++k)
        bars_[static_cast<std::size_t>(k)].x = g + 171 + 86 * (8 - k);
}

} // namespace monitor
