#include "monitor/captionglyphs.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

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
} // namespace

CaptionGlyphs::CaptionGlyphs(const QFont& font)
    : font_(font), raw_(QRawFont::fromFont(font_)),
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

CaptionGlyphs& CaptionFonts::glyphsFor(const QFont& font) {
    return byKey_.try_emplace(font.key(), font).first->second;
}

} // namespace monitor
