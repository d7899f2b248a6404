#include "monitor/graphelement.h"

#include <QPainter>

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
    update(columns & rect());
}

void GraphElement::paintBehindCaption(QPainter& p) {
    const TwipRect me = twips();
    for (const GraphBar& b : bars_) {
        const int x = (b.x - me.left) / kTwipsPerPixel;
        QPen pen(palette::toQColor(b.colour));
        pen.setWidth(b.widthPx);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(x, (b.y1 - me.top) / kTwipsPerPixel, x, (b.y2 - me.top) / kTwipsPerPixel);
    }
}

} // namespace monitor
