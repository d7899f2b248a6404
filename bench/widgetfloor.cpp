// The least a Qt Widgets monitor can cost here: once a second it does the data-only floor's
// reads (bench/floorreads.h) and shows the time in a bordered field, repainting only the
// clock's rectangle, opaque, from glyphs looked up once. bench/compare.sh measures the tower
// against it.
#include "floorreads.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTimer>
#include <QWidget>
#include <array>

namespace {

constexpr QColor kFace(192, 192, 192);

class Clock : public QWidget {
  public:
    Clock() {
        // Qt no longer clears the background, so paintEvent must fill the whole event rectangle
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont f = font();
        f.setPixelSize(13);
        f.setBold(true);
        raw_ = QRawFont::fromFont(f);
        const QList<quint32> ids = raw_.glyphIndexesForString(QStringLiteral("0123456789:"));
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(ids);
        for (std::size_t i = 0; i < glyphs_.size(); ++i) {
            // value() yields zero where the font returned a shorter list, so the index cannot run
            // past its end.
            glyphs_[i] = ids.value(static_cast<qsizetype>(i));
            advances_[i] = advances.value(static_cast<qsizetype>(i)).x();
        }
        run_.setRawFont(raw_);
    }

    // Reads the figures and repaints the clock when its text changed.
    void refresh() {
        std::array<char, 256> line{};
        tm local{};
        floorReadFigures(line.data(), line.size(), &local);
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%d:%02d:%02d", local.tm_hour, local.tm_min,
                      local.tm_sec);
        // Both arrays start zero-filled, so comparing all 16 bytes is exact. The first call finds
        // text_ empty and always lays out.
        if (text == text_)
            return;
        text_ = text;
        const QRect before = textRect_;
        layOut();
        // The old rectangle is included because the text can shrink: going from 23:59:59 to
        // 0:00:00 would otherwise leave the outer digits' edges behind.
        update(before.united(textRect_));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), kFace);
        // A tick's repaint normally lies inside textRect_ and skips the border; a first show or an
        // exposed edge reaches outside it and draws the frame again.
        if (!textRect_.contains(event->rect())) {
            const QRect r = rect();
            const QColor edge(128, 128, 128);
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), edge);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), edge);
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), edge);
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), edge);
        }
        p.setPen(Qt::blue);
        p.drawGlyphRun(QPointF(0, 0), run_);
    }

  private:
    // Turns text_ into glyphs placed in widget coordinates, which is why paintEvent draws the run
    // at (0, 0). It uses the current size, and a resize does not call it.
    void layOut() {
        QList<quint32> ids;
        QList<QPointF> at;
        qreal width = 0;
        for (const char* c = text_.data(); *c != 0; ++c) {
            // The index follows the order of "0123456789:", so '7' gives 7 and the colon 10.
            const std::size_t i = *c == ':' ? 10 : static_cast<std::size_t>(*c - '0');
            ids.append(glyphs_[i]);
            at.append(QPointF(width, 0));
            width += advances_[i];
        }
        const qreal x = (this->width() - width) / 2;
        // Centres ascent plus descent: with height 67, ascent 12 and descent 3 the baseline is 38,
        // and the text spans 26 to 41.
        const qreal base = (height() + raw_.ascent() - raw_.descent()) / 2;
        for (QPointF& p : at)
            p += QPointF(x, base);
        run_.setGlyphIndexes(ids);
        run_.setPositions(at);
        // Rounded outwards and widened a little, since glyph ink may spill past its advance and
        // would be left behind by a tight repaint.
        textRect_ = QRectF(x, base - raw_.ascent(), width, raw_.ascent() + raw_.descent())
                        .toAlignedRect()
                        .adjusted(-2, -1, 2, 1);
    }

    QRawFont raw_;
    std::array<quint32, 11> glyphs_{};
    std::array<qreal, 11> advances_{};
    QGlyphRun run_;
    std::array<char, 16> text_{};
    QRect textRect_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Clock clock;
    clock.setFixedSize(162, 67);
    // After setFixedSize, because the layout needs the final size, and before show, so the first
    // paint already has its text.
    clock.refresh();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &clock, [&clock] { clock.refresh(); });
    tick.start(1000);
    clock.show();
    return QApplication::exec();
}
