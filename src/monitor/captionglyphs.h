#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <map>
#include <optional>

namespace monitor {

// A one-line caption's glyphs from per-character glyphs and advances, kept per font. Figures
// change every tick, and laying them out through the shaper costs far more than this; a
// caption the shaper would draw differently (kerning, ligatures, marks, a fallback font, a
// decoration) gets no run, and its caller lays it out in full.
class CaptionGlyphs {
  public:
    explicit CaptionGlyphs(const QFont& font);

    struct Line {
        QGlyphRun glyphs; // placed from the caption's top-left corner, as a laid-out line is
        qreal width = 0;
        QList<QRectF> boxes; // each glyph's box, from the same corner
        QRectF ink;          // all of them
    };

    const QFont& font() const { return font_; }
    std::optional<Line> layout(const QString& caption);
    // The width layout would give, without making the run.
    std::optional<qreal> width(const QString& caption);
    // The height a laid-out line of this font has.
    qreal lineHeight() const { return lineHeight_; }

  private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
        qreal overhang = 0; // past the advance, which a laid-out line's width takes in at its end
        QRectF box;         // from the pen's place on the baseline
    };
    std::optional<Glyph> glyphOf(QChar c);
    // Places the caption's glyphs one by one; its width, or nothing when it needs the shaper.
    template <typename AtX> std::optional<qreal> place(const QString& caption, AtX&& atX);
    void learnCaption(const QString& caption);
    void learnPairs(const QString& text);
    bool pairsKnown(const QString& caption);

    QFont font_;
    QRawFont raw_;
    bool usable_;
    qreal ascent_;
    qreal lineHeight_;
    QHash<char16_t, std::optional<Glyph>> glyphs_;
    QHash<quint32, bool> plainPairs_; // neighbours the shaper leaves as they are, or not
    bool digitsLearnt_ = false;
};

// The glyph tables of the fonts a window's fields draw in, shared by those fields: each font's
// tables are made and learnt once at the start, not once per field.
class CaptionFonts {
  public:
    CaptionGlyphs& glyphsFor(const QFont& font);

  private:
    std::map<QString, CaptionGlyphs> byKey_;
};

} // namespace monitor
