#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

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
    // Sets a line drawn from `at` in `fore` over a plain `face` into `picture`, whose top-left
    // pixel is at `origin`, as the painter would draw it there: each glyph's pixels are kept
    // once drawn, and copying them costs far less than blending the glyph again. False, and
    // the picture is left alone, where the painter must draw the line itself: glyphs whose
    // pixels meet, which the painter blends one over the other.
    bool setInto(QImage& picture, QPoint origin, const Line& line, QPointF at, QRgb fore,
                 QRgb face);

  private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
        qreal overhang = 0; // past the advance, which a laid-out line's width takes in at its end
        QRectF box;         // from the pen's place on the baseline
    };
    std::optional<Glyph> glyphOf(QChar c);
    // A glyph drawn with its pen a fraction of a pixel into a pixel, over the face.
    struct TileKey {
        quint32 index = 0;
        qreal x = 0; // the pen's place in its pixel
        qreal y = 0;
        QRgb fore = 0;
        QRgb face = 0;
        bool operator==(const TileKey& other) const = default;
    };
    // Looked up for every glyph a repaint sets, so it mixes the key's bits rather than hash
    // each part on its own.
    struct TileKeyHash {
        std::size_t operator()(const TileKey& k) const {
            constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
            // + 0.0 makes -0.0 the 0.0 it compares equal to.
            std::uint64_t h = k.index;
            h = (h ^ std::bit_cast<std::uint64_t>(k.x + 0.0)) * kMix;
            h = (h ^ std::bit_cast<std::uint64_t>(k.y + 0.0)) * kMix;
            h = (h ^ (std::uint64_t{k.fore} << 32 | k.face)) * kMix;
            return static_cast<std::size_t>(h ^ (h >> 32));
        }
    };
    struct Tile {
        QImage picture; // the glyph's ink only
        QPoint pen;     // the pixel the pen stands in, from the picture's corner
        QRect ink;      // where the glyph's pixels differ from the face: the whole picture
        bool whole;     // the ink ends inside the picture
    };
    const Tile& tileFor(const TileKey& key);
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
    std::unordered_map<TileKey, Tile, TileKeyHash> tiles_; // its nodes stay where they are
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
