#include "monitor/captionglyphs.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <gtest/gtest.h>

namespace {

QImage canvas() {
    QImage image(140, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage laidOutInFull(const QString& caption, const QFont& font) {
    QStaticText text(caption);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    QImage image = canvas();
    QPainter p(&image);
    p.setFont(font);
    p.drawStaticText(QPointF(3.5, 4.25), text);
    return image;
}

QImage fromGlyphs(const QGlyphRun& glyphs) {
    QImage image = canvas();
    QPainter p(&image);
    p.drawGlyphRun(QPointF(3.5, 4.25), glyphs);
    return image;
}

QFont fieldFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPointSizeF(8.25);
    return f;
}

} // namespace

// A figure drawn from the kept glyphs looks exactly as the full text layout draws it, at the
// same width; a caption that layout would change (kerning, a ligature, a script needing
// shaping, an underline) is left to it.
TEST(CaptionGlyphs, DrawFiguresAsTheFullLayoutDoes) {
    QFont smaller = fieldFont();
    smaller.setPixelSize(9);
    QFont italic = fieldFont();
    italic.setItalic(true);
    QFont underlined = fieldFont();
    underlined.setUnderline(true);
    struct Case {
        QFont font;
        QString caption;
        bool figure; // plain enough that it must not need the full layout
    };
    const Case cases[] = {
        {fieldFont(), QStringLiteral("24307084K"), true},
        {fieldFont(), QStringLiteral("98765431K"), true}, // after the pairs of the one above
        {fieldFont(), QStringLiteral("11:40 P"), true},
        {fieldFont(), QStringLiteral("X"), true}, // reaches past its advance
        {fieldFont(), QStringLiteral("C: 24R"), true},
        {fieldFont(), QStringLiteral(" 42K "), false},
        {fieldFont(), QStringLiteral("12/13/26"), true},
        {fieldFont(), QStringLiteral("SU 1234.5M"), true},
        {smaller, QStringLiteral("77090M"), true},
        {italic, QStringLiteral("0:59"), true},
        {fieldFont(), QStringLiteral("Wednesday AV To"), false},
        {fieldFont(), QStringLiteral("office fl"), false},
        {fieldFont(), QStringLiteral("Привет"), false},
        {fieldFont(), QStringLiteral("e\u0301t\u00e9 \u05e9\u05dc\u05d5\u05dd"), false},
        {underlined, QStringLiteral("42K"), false},
    };
    for (const Case& c : cases) {
        monitor::CaptionGlyphs glyphs(c.font);
        // Twice: the second time goes by what the first one learnt.
        for (int pass = 0; pass < 2; ++pass) {
            const auto line = glyphs.layout(c.caption);
            if (c.figure) {
                ASSERT_TRUE(line) << c.caption.toStdString();
            }
            if (!line)
                continue;
            QStaticText full(c.caption);
            full.prepare(QTransform(), c.font);
            EXPECT_EQ(line->width, full.size().width()) << c.caption.toStdString();
            EXPECT_EQ(glyphs.lineHeight(), full.size().height()) << c.caption.toStdString();
            EXPECT_TRUE(fromGlyphs(line->glyphs) == laidOutInFull(c.caption, c.font))
                << c.caption.toStdString();
        }
    }
}
