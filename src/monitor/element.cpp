#include "monitor/element.h"

#include "platform/display.h"
#include "settings/failure.h"
#include "text/numbertext.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace monitor {

QColor toQColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

Element::Element(QWidget* parent, platform::Display& display, QString caption,
                 std::uint32_t foreColor)
    : QWidget(parent), display_(display), caption_(std::move(caption)), fore_(foreColor) {
    setFontName(QStringLiteral("MS Sans Serif"));
    setFontBold(true);
}

void Element::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void Element::setTwips(const TwipRect& r) {
    twips_ = r;
    setGeometry(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel,
                std::max(1, r.width / kTwipsPerPixel), std::max(1, r.height / kTwipsPerPixel));
}

void Element::setForeColor(std::uint32_t c) {
    if (c == fore_)
        return;
    fore_ = c;
    update();
}

void Element::setBackColor(std::uint32_t c) {
    if (c == back_)
        return;
    back_ = c;
    update();
}

void Element::setTransparent(bool on) {
    transparent_ = on;
    update();
}

void Element::setBordered(bool on) {
    bordered_ = on;
    update();
}

void Element::setFontName(const QString& name) {
    if (!display_.hasFont(name))
        throw settings::InvalidPropertyValue(name);
    fontName_ = name;
    QFont f = font();
    f.setFamily(display_.drawingFamily(name));
    setFont(f);
}

void Element::setFontSize(double points) {
    if (!(points > 0 && points <= 2048))
        throw settings::InvalidPropertyValue(text::blankLed(points));
    fontSize_ = points;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void Element::setFontSizeText(const QString& text) {
    const double points = text::readNumber(text);
    if (!(points > 0 && points <= 2048))
        throw settings::InvalidPropertyValue(text);
    setFontSize(points);
}

void Element::setFontBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void Element::setFontItalic(bool on) {
    QFont f = font();
    f.setItalic(on);
    setFont(f);
}

void Element::setFontUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void Element::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), toQColor(back_));
    paintBehindCaption(p);
    if (bordered_) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(toQColor(fore_));
    // Today's figures can be longer than the cells were made for (24 GB free is "24307084K"):
    // such a caption is drawn smaller rather than cut.
    const int room = width() - 2;
    QFont f = font();
    for (int px = QFontInfo(f).pixelSize();
         px > 6 && QFontMetrics(f).horizontalAdvance(caption_) > room; --px)
        f.setPixelSize(px - 1);
    p.setFont(f);
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

} // namespace monitor
