#include "monitor/graphelement.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace monitor {

using palette::kTwipsPerPixel;

GraphElement::GraphElement(QWidget* parent, platform::Display& display, const GraphBars& bars,
                           std::shared_ptr<CaptionFonts> fonts)
    : Element(parent, display, QString(), palette::DarkBlue, std::move(fonts)), bars_(bars) {
    setTransparent(true);
    setFontBold(false);
}

void GraphElement::setReading(std::optional<int> percent, const QString& measures) {
    const bool changed = percent != percent_;
    percent_ = percent;
    measures_ = measures;
    if (changed && percent) {
        QAccessibleValueChangeEvent event(this, *percent);
        QAccessible::updateAccessibility(&event);
    }
}

std::optional<double> GraphElement::reading() const {
    if (!percent_)
        return std::nullopt;
    return *percent_;
}

QString GraphElement::spokenDescription() const {
    QString rest = Element::spokenDescription();
    if (!percent_)
        return rest;
    return measures_ + QLatin1Char(' ') + QString::number(*percent_) + QStringLiteral("%. ") + rest;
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
    update(columns & inside());
}

QRect GraphElement::barRect(const GraphBar& b) const {
    // The pixels of a flat-capped line of the bar's width. A line one pixel wide still marks
    // its point when it has no length.
    const TwipRect me = twips();
    const int x = (b.x - me.left) / kTwipsPerPixel;
    const int y1 = (b.y1 - me.top) / kTwipsPerPixel;
    const int y2 = (b.y2 - me.top) / kTwipsPerPixel;
    const int length = std::abs(y2 - y1);
    return {x - b.widthPx / 2, std::min(y1, y2), b.widthPx,
            length == 0 && b.widthPx == 1 ? 1 : length};
}

void GraphElement::paintFace(QPainter& p, const QRect& dirty, const QColor& face) {
    if (devicePixelRatioF() != 1.0) {
        // On a scaled screen the painter places each bar's edges on the screen's own pixels.
        Element::paintFace(p, dirty, face);
        for (const GraphBar& b : bars_)
            p.fillRect(barRect(b), palette::toQColor(b.colour));
        return;
    }
    // A bar is a few pixels wide: the painter's fills would cost far more per row than per
    // pixel. The bars are set into a picture of what is repainted, which the painter copies at
    // once. Bars start and end on a few rows only: a row is made where that changes (the face,
    // then each bar over the ones before it) and copied down to the next such row.
    QImage picture(dirty.size(), QImage::Format_RGB32);
    std::array<QRect, std::tuple_size_v<GraphBars>> bars;
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i] = barRect(bars_[i]).translated(-dirty.topLeft()) & picture.rect();
    const QRgb faceRgb = face.rgb();
    const int width = picture.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a 32-bit picture's pixels
    QRgb* const pixels = reinterpret_cast<QRgb*>(picture.bits());
    const qsizetype perRow = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int y = 0; y < picture.height();) {
        QRgb* const row = pixels + y * perRow;
        std::fill_n(row, width, faceRgb);
        int next = picture.height();
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const QRect& bar = bars[i];
            if (bar.isEmpty() || bar.bottom() < y)
                continue;
            if (bar.top() > y) {
                next = std::min(next, bar.top());
                continue;
            }
            std::fill_n(row + bar.left(), bar.width(), palette::toRgb(bars_[i].colour));
            next = std::min(next, bar.bottom() + 1);
        }
        for (int below = y + 1; below < next; ++below)
            std::memcpy(pixels + below * perRow, row, rowBytes);
        y = next;
    }
    p.drawImage(dirty.topLeft(), picture);
}

} // namespace monitor
