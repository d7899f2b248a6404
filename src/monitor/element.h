#pragma once

#include "monitor/captionglyphs.h"
#include "monitor/geometry.h"

#include <QAccessible>
#include <QStaticText>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform {
class Display;
}

namespace monitor {

// One field of the monitor window: a thin-bordered label with centred text whose
// properties (caption, twips geometry, colours, font) are what the logic reads and
// writes. Font setters throw settings::InvalidPropertyValue for values it cannot take.
class Element : public QWidget {
  public:
    // Fields given the same fonts share their glyph tables; without any, the field keeps its own.
    Element(QWidget* parent, platform::Display& display, QString caption, std::uint32_t foreColor,
            std::shared_ptr<CaptionFonts> fonts = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    TwipRect twips() const { return twips_; }
    void setTwips(const TwipRect& r);

    std::uint32_t foreColor() const { return fore_; }
    void setForeColor(std::uint32_t c);
    std::uint32_t backColor() const { return back_; }
    void setBackColor(std::uint32_t c);
    // A transparent field shows the window's plain face, which it paints itself; a see-through
    // one paints no face at all, so that the fields it lies over show through it.
    void setTransparent(bool on);
    void setSeeThrough(bool on);
    bool bordered() const { return bordered_; }
    void setBordered(bool on);

    QString fontName() const { return fontName_; }
    void setFontName(const QString& name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    void setFontSizeText(const QString& text);
    bool fontBold() const { return font().bold(); }
    void setFontBold(bool on);
    bool fontItalic() const { return font().italic(); }
    void setFontItalic(bool on);
    bool fontUnderline() const { return font().underline(); }
    void setFontUnderline(bool on);
    bool fontStrikeOut() const { return font().strikeOut(); }
    void setFontStrikeOut(bool on);

    // Mouse events as the command map reads them: button 1 left, 2 right, 4 middle; key bits
    // 1 Shift, 2 Ctrl, 4 Alt. A click is a left or right press and release on the element.
    std::function<void(int button, int keys)> onPress;
    std::function<void()> onClick;
    std::function<void()> onMove;
    // The press and the click a mouse button gives.
    void pressAndClick(int button, int keys);

    // Tab reaches it, and a focus frame shows it has the keyboard (never for the mouse, which
    // gives no focus). Enter or Space gives the left press and click, with Shift, Ctrl and Alt
    // as their key bits; the menu key or Shift+F10 the right ones. Focus from the keyboard
    // points at it as the pointer does (onMove).
    void setKeyboardPressable(bool on);

    // What a screen reader is told: its role, its name (the caption when it has none), the
    // caption as its text, and the hint and tooltip as its description.
    QAccessible::Role spokenRole() const { return role_; }
    void setSpokenRole(QAccessible::Role role) { role_ = role; }
    std::function<QString()> hint;
    // A name made when asked ("Drive C"), before the widget's accessible name.
    std::function<QString()> spokenName;
    virtual QString spokenDescription() const;
    // A reading in percent, given as its value (the graph's).
    virtual std::optional<double> reading() const { return std::nullopt; }

  protected:
    QRect inside() const; // what is within the border
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Fills what a repaint covers with the field's face, before its border and caption.
    virtual void paintFace(class QPainter& painter, const QRect& dirty, const QColor& face);
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    platform::Display& display_;
    QString caption_;
    TwipRect twips_;
    std::uint32_t fore_;
    std::uint32_t back_ = palette::LightGrey;
    bool transparent_ = false;
    bool seeThrough_ = false;
    bool bordered_ = true;
    QString fontName_;
    double fontSize_ = 8.25;
    void layoutCaption();
    int fittingPixels();
    qreal widthAt(int pixels);
    CaptionGlyphs& glyphsAt(int pixels);
    QPointF captionAt() const;
    QRect captionRect();                     // what a change of the shown caption repaints
    QRect captionBounds();                   // what the caption may touch
    QRect pixelsOf(const QRectF& ink) const; // of a caption's glyphs, as drawn here
    std::optional<QColor> faceColour() const;
    void paintCaption(QPainter& p);
    void paintFocusFrame(QPainter& p);
    void tellCaptionChange(const QString& before);
    std::shared_ptr<CaptionFonts> fonts_;
    std::map<int, CaptionGlyphs*> glyphs_; // by pixel size, 0 the element's own font
    std::map<qreal, int> fittedPixels_;    // by the caption's width at the element's font; 0 fits
    int drawPixels_ = 0;
    std::optional<CaptionGlyphs::Line> line_; // when the caption needs no full layout
    QStaticText layout_;
    QSizeF captionSize_;

    QAccessible::Role role_ = QAccessible::StaticText;
    bool layoutDirty_ = true;
    bool pressed_ = false;
    // The focus came from the keyboard: the focus frame is drawn.
    bool keyboardFocus_ = false;
    int basePixels_ = 0;
};

} // namespace monitor
