#include "monitor/captionglyphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace monitor {

namespace {
// Below this, a character is Latin, Greek or Cyrillic and needs no shaping of its own.
constexpr char16_t kFirstShapedCharacter = 0x300;
// Every pair of two digits once (a de Bruijn sequence).
constexpr char kAllDigitPairs[] = "00102030405060708091121314151617181922324252627282"
                                  "933435363738394454647484955657585966768697787988990";

quint32 pairKey(QChar a, QChar b) {
    return (quint32(a.unicode()) << 16) | b.unicode();
}

bool nextToDigit(const QString& text, qsizetype i) {
    return (i > 0 && text[i - 1].isDigit()) || (i + 1 < text.size() && text[i + 1].isDigit());
}

// The painter blends a widget's text by the screen's subpixel order where the desktop asks for
// it, but a picture's in grey. Fields draw in grey everywhere, so a glyph kept as a picture is
// what the painter draws on the field.
QFont inGrey(QFont font) {
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::NoSubpixelAntialias));
    return font;
}
} // namespace

CaptionGlyphs::CaptionGlyphs(const QFont& font)
    : font_(inGrey(font)), raw_(QRawFont::fromFont(font_)),
      usable_(raw_.isValid() && !font.underline() && !font.strikeOut() && !font.overline() &&
              font.letterSpacing() == 0 && font.wordSpacing() == 0),
      ascent_(raw_.ascent()),
      // A laid-out line is as high as the font's ascent and descent, rounded up.
      lineHeight_(std::ceil(ascent_ + raw_.descent())) {}

std::optional<CaptionGlyphs::Glyph> CaptionGlyphs::glyphOf(QChar c) {
    const auto known = glyphs_.constFind(c.unicode());
    if (known != glyphs_.cend())
        return *known;
    std::optional<Glyph> glyph;
    if (c.unicode() < kFirstShapedCharacter && raw_.supportsCharacter(c)) {
        const QList<quint32> index = raw_.glyphIndexesForString(QString(c));
        if (index.size() == 1 && index[0] != 0)
            glyph = Glyph{index[0], raw_.advancesForGlyphIndexes(index).value(0).x(),
                          std::max(0.0, -QFontMetricsF(font_).rightBearing(c)),
                          raw_.boundingRect(index[0])};
    }
    glyphs_.insert(c.unicode(), glyph);
    return glyph;
}

void CaptionGlyphs::learnPairs(const QString& text) {
    // The shaper's placement of the text tells for each pair of neighbours whether it is the
    // same two glyphs, the second one advance on; kerning is by pairs, so that holds wherever
    // the pair stands. A text the shaper changed further (a ligature, a fallback font) marks
    // all its pairs as needing the full layout.
    QTextLayout shaped(text, font_);
    shaped.beginLayout();
    shaped.createLine();
    shaped.endLayout();
    const QList<QGlyphRun> runs = shaped.glyphRuns();
    const QList<quint32> ids = runs.size() == 1 ? runs[0].glyphIndexes() : QList<quint32>();
    const QList<QPointF> at = runs.size() == 1 ? runs[0].positions() : QList<QPointF>();
    bool same = ids.size() == text.size();
    for (qsizetype i = 0; same && i < text.size(); ++i) {
        const auto glyph = glyphOf(text[i]);
        same = glyph && glyph->index == ids[i] && at[i].y() == at[0].y();
    }
    for (qsizetype i = 1; i < text.size(); ++i) {
        plainPairs_.insert(pairKey(text[i - 1], text[i]),
                           same && at[i].x() - at[i - 1].x() == glyphOf(text[i - 1])->advance);
    }
}

void CaptionGlyphs::learnCaption(const QString& caption) {
    learnPairs(caption);
    // A figure changes digit by digit: every pair a digit could form with its neighbours is
    // learnt along with the first caption that has them, in one more layout.
    QString digitPairs;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c.isDigit() && !digitsLearnt_) {
            digitsLearnt_ = true;
            digitPairs += QLatin1String(kAllDigitPairs);
        } else if (!c.isDigit() && nextToDigit(caption, i) && !digitPairs.contains(c) &&
                   !plainPairs_.contains(pairKey(c, u'0'))) {
            digitPairs += c; // then c0c1c2 ... c9c
            for (char16_t d = u'0'; d <= u'9'; ++d) {
                digitPairs += QChar(d);
                digitPairs += c;
            }
        }
    }
    if (!digitPairs.isEmpty())
        learnPairs(digitPairs);
}

bool CaptionGlyphs::pairsKnown(const QString& caption) {
    for (qsizetype i = 1; i < caption.size(); ++i) {
        if (!plainPairs_.contains(pairKey(caption[i - 1], caption[i])))
            return false;
    }
    return true;
}

template <typename AtX>
std::optional<qreal> CaptionGlyphs::place(const QString& caption, AtX&& atX) {
    if (!usable_)
        return std::nullopt;
    if (!pairsKnown(caption))
        learnCaption(caption);
    qreal x = 0;
    qreal overhang = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const auto glyph = glyphOf(caption[i]);
        if (!glyph || (i > 0 && !plainPairs_.value(pairKey(caption[i - 1], caption[i]))))
            return std::nullopt;
        atX(*glyph, x);
        x += glyph->advance;
        overhang = glyph->overhang;
    }
    return x + overhang;
}

std::optional<qreal> CaptionGlyphs::width(const QString& caption) {
    return place(caption, [](const Glyph&, qreal) {});
}

std::optional<CaptionGlyphs::Line> CaptionGlyphs::layout(const QString& caption) {
    QList<quint32> indexes;
    QList<QPointF> positions;
    Line line;
    indexes.reserve(caption.size());
    positions.reserve(caption.size());
    line.boxes.reserve(caption.size());
    const auto width = place(caption, [&](const Glyph& glyph, qreal x) {
        indexes.append(glyph.index);
        positions.append(QPointF(x, ascent_));
        line.boxes.append(glyph.box.translated(x, ascent_));
        line.ink |= line.boxes.back();
    });
    if (!width)
        return std::nullopt;
    line.glyphs.setRawFont(raw_);
    line.glyphs.setGlyphIndexes(indexes);
    line.glyphs.setPositions(positions);
    line.width = *width;
    return line;
}

namespace {
// Kept glyph pictures per font, across the colours and pixel fractions the fields use; past
// this, a changed colour scheme or font size has left many unused, and all are made afresh.
constexpr std::size_t kMostTiles = 256;
// Room around a glyph's box for antialiased edges and a pen placed within its pixel.
constexpr int kTileMargin = 3;
} // namespace

const CaptionGlyphs::Tile& CaptionGlyphs::tileFor(const TileKey& key) {
    const auto kept = tiles_.find(key);
    if (kept != tiles_.end())
        return kept->second;
    const QRectF box = raw_.boundingRect(key.index);
    const QPoint pen(kTileMargin + qCeil(-box.left()), kTileMargin + qCeil(-box.top()));
    QImage picture(qCeil(box.width()) + 2 * kTileMargin + 1,
                   qCeil(box.height()) + 2 * kTileMargin + 1, QImage::Format_RGB32);
    picture.fill(key.face);
    {
        QPainter p(&picture);
        p.setPen(QColor::fromRgb(key.fore));
        QGlyphRun run;
        run.setRawFont(raw_);
        run.setGlyphIndexes({key.index});
        run.setPositions({QPointF(0, 0)});
        p.drawGlyphRun(QPointF(pen) + QPointF(key.x, key.y), run);
    }
    const QRgb plain = picture.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != plain)
                ink |= QRect(x, y, 1, 1);
        }
    }
    const bool whole = ink.isEmpty() || picture.rect().adjusted(1, 1, -1, -1).contains(ink);
    // Only the ink is ever copied, and most of a small glyph's picture is margin.
    const QPoint corner = ink.topLeft();
    return tiles_
        .emplace(key, Tile{ink.isEmpty() ? QImage() : picture.copy(ink), pen - corner,
                           ink.translated(-corner), whole})
        .first->second;
}

bool CaptionGlyphs::setInto(QImage& picture, QPoint origin, const Line& line, QPointF at, QRgb fore,
                            QRgb face) {
    if (tiles_.size() > kMostTiles)
        tiles_.clear();
    const QList<quint32> indexes = line.glyphs.glyphIndexes();
    const QList<QPointF> positions = line.glyphs.positions();
    // A repaint mostly covers the few glyphs that changed: the others are not looked up. A
    // glyph drawn at a fraction of a pixel may reach one pixel past its box.
    const QRect covered(origin, picture.size());
    // Where each glyph's pixels land, first: the picture stays untouched if any two meet.
    QVarLengthArray<std::pair<const Tile*, QPoint>, 16> placed; // a tile and its pen's pixel
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (!line.boxes[i]
                 .translated(at)
                 .toAlignedRect()
                 .adjusted(-1, -1, 1, 1)
                 .intersects(covered))
            continue;
        const QPointF pen = at + positions[i];
        const QPoint pixel(qFloor(pen.x()), qFloor(pen.y()));
        const Tile& tile =
            tileFor({indexes[i], pen.x() - pixel.x(), pen.y() - pixel.y(), fore, face});
        if (!tile.whole)
            return false;
        if (tile.ink.isEmpty())
            continue;
        const QRect ink = tile.ink.translated(pixel - tile.pen);
        for (const auto& [other, otherPixel] : placed) {
            if (other->ink.translated(otherPixel - other->pen).intersects(ink))
                return false;
        }
        placed.append({&tile, pixel});
    }
    uchar* const bits = picture.bits();
    const qsizetype perLine = picture.bytesPerLine();
    for (const auto& [tile, pixel] : placed) {
        const QPoint shift = tile->pen - pixel + origin; // from the picture's pixels to the tile's
        const QRect target = tile->ink.translated(-shift) & picture.rect();
        if (target.isEmpty())
            continue;
        const qsizetype tilePerLine = tile->picture.bytesPerLine();
        const uchar* from = tile->picture.constBits() + (target.top() + shift.y()) * tilePerLine +
                            (target.left() + shift.x()) * qsizetype(sizeof(QRgb));
        uchar* to = bits + target.top() * perLine + target.left() * qsizetype(sizeof(QRgb));
        const auto rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
        for (int y = 0; y < target.height(); ++y, from += tilePerLine, to += perLine)
            std::memcpy(to, from, rowBytes);
    }
    return true;
}

CaptionGlyphs& CaptionFonts::glyphsFor(const QFont& font) {
    return byKey_.try_emplace(font.key(), font).first->second;
}

} // namespace monitor
