#include "monitor/graphelement.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace monitor {

using palette::kTwipsPerPixel;

GraphElement::GraphElement(QWidget* parent, platform::Display& display, const GraphBars& bars)
    : Element(parent, display, QString(), palette::DarkBlue), bars_(bars) {
    setTransparent(true);
    setFontBold(false);
}

void GraphElement::updateBars() {
    const TwipRect me = twips();
    QRect columns;
    for (const GraphBar& b : bars_) {
        // A bar's old top may lie anywhere in the column, so the column is repainted whole.
        const int x = (b.x - me.left) / kTwipsPerPixel;
        columns |= QRect(x - b.widthPx / 2 - 1, 0, b.widthPx + 2, height());
    }
    // The border stays as it is, so the neighbours that share its pixels are left alone.
    update(columns & (bordered() ? rect().adjusted(1, 1, -1, -1) : rect()));
}

void GraphElement::paintBehindCaption(QPainter& p) {
    const TwipRect me = twips();
    for (const GraphBar& b : bars_) {
        // The pixels of a flat-capped line of the bar's width, filled rather than stroked, at a
        // fraction of the cost. A line one pixel wide still marks its point when it has no length.
        const int x = (b.x - me.left) / kTwipsPerPixel;
        const int y1 = (b.y1 - me.top) / kTwipsPerPixel;
        const int y2 = (b.y2 - me.top) / kTwipsPerPixel;
        const int length = std::abs(y2 - y1);
        p.fillRect(QRect(x - b.widthPx / 2, std::min(y1, y2), b.widthPx,
                         length == 0 && b.widthPx == 1 ? 1 : length),
                   palette::toQColor(b.colour));
    }
}

} // namespace monitor
