#include "monitor/element.h"

#include "monitor/elementaccessible.h"
#include "platform/display.h"
#include "settings/failure.h"
#include "text/numbertext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace monitor {

using palette::kTwipsPerPixel;
using palette::toQColor;

Element::Element(QWidget* parent, platform::Display& display, QString caption,
                 std::uint32_t foreColor, std::shared_ptr<CaptionFonts> fonts)
    : QWidget(parent), display_(display), caption_(std::move(caption)), fore_(foreColor),
      fonts_(fonts ? std::move(fonts) : std::make_shared<CaptionFonts>()) {
    setFontName(QStringLiteral("MS Sans Serif"));
    setFontBold(true);
    setMouseTracking(true);
    installAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent); // the window need not paint what a field covers
}

namespace {

int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int keyState(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// Where two lines drawn from the same corner differ: the boxes of the glyphs that differ.
QRectF differingInk(const CaptionGlyphs::Line& a, const CaptionGlyphs::Line& b) {
    if (a.glyphs.rawFont() != b.glyphs.rawFont())
        return a.ink | b.ink;
    const QList<quint32> aGlyphs = a.glyphs.glyphIndexes();
    const QList<quint32> bGlyphs = b.glyphs.glyphIndexes();
    const QList<QPointF> aAt = a.glyphs.positions();
    const QList<QPointF> bAt = b.glyphs.positions();
    QRectF ink;
    for (qsizetype i = 0; i < std::max(aGlyphs.size(), bGlyphs.size()); ++i) {
        if (i < aGlyphs.size() && i < bGlyphs.size() && aGlyphs[i] == bGlyphs[i] &&
            aAt[i] == bAt[i])
            continue;
        if (i < aGlyphs.size())
            ink |= a.boxes[i];
        if (i < bGlyphs.size())
            ink |= b.boxes[i];
    }
    return ink;
}

void drawFrame(QPainter& p, const QRect& r, const QColor& colour) {
    // Four fills are the pixels of a one-pixel outline at a fraction of a stroke's cost, which
    // matters as every caption change repaints a frame.
    if (r.width() < 2 && r.height() < 2)
        return; // an outline of one pixel draws nothing
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

} // namespace

void Element::mousePressEvent(QMouseEvent* event) {
    const int button = buttonCode(event->button());
    pressed_ = button == 1 || button == 2;
    // A handler may hide or move this element; the press is still handled before any click.
    if (button != 0 && onPress)
        onPress(button, keyState(event->modifiers()));
    event->accept();
}

void Element::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && rect().contains(event->position().toPoint()) &&
                       (event->button() == Qt::LeftButton || event->button() == Qt::RightButton);
    pressed_ = false;
    if (click && onClick)
        onClick();
    event->accept();
}

void Element::mouseMoveEvent(QMouseEvent* event) {
    if (onMove)
        onMove();
    event->accept();
}

void Element::pressAndClick(int button, int keys) {
    // The press may end this element (a window closed, the program quitting).
    const QPointer<Element> alive(this);
    if (onPress)
        onPress(button, keys);
    if (alive && onClick)
        onClick();
}

void Element::setKeyboardPressable(bool on) {
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Element::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool left = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool right = key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier);
    if (!left && !right) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down presses once: each press of T or 5 changes the window.
    if (event->isAutoRepeat())
        return;
    if (left)
        pressAndClick(1, keyState(mods));
    else
        pressAndClick(2, key == Qt::Key_Menu ? keyState(mods) : 0);
}

void Element::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        keyboardFocus_ = true;
        break;
    case Qt::MouseFocusReason:
        keyboardFocus_ = false;
        break;
    default: // back to the window, or from a menu: as it was
        break;
    }
    if (keyboardFocus_) {
        if (onMove)
            onMove();
        update();
    }
    QWidget::focusInEvent(event);
}

void Element::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

QString Element::spokenDescription() const {
    const QString said = hint ? hint() : QString();
    const QString tip = toolTip();
    if (said.isEmpty() || tip.isEmpty())
        return said + tip;
    return said + QStringLiteral(". ") + tip;
}

void Element::tellCaptionChange(const QString& before) {
    // As a widget's name change does: Qt drops it at once while no screen reader listens.
    if (accessibleName().isEmpty() && !spokenName) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleTextUpdateEvent text(this, 0, before, caption_);
    QAccessible::updateAccessibility(&text);
}

void Element::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    const QRect before = captionRect();
    const std::optional<CaptionGlyphs::Line> oldLine = layoutDirty_ ? std::nullopt : line_;
    const QPointF oldAt = captionAt();
    const QString old = caption_;
    caption_ = caption;
    tellCaptionChange(old);
    layoutDirty_ = true;
    // Only the old and the new text are repainted: the border, the rest of the field and the
    // neighbours that share its border pixels stay as they are, since no caption is drawn on
    // the border. A figure mostly keeps its width and changes in its last digits; then only
    // the glyphs that differ are.
    QRect changed = before.united(captionRect());
    if (oldLine && line_ && !layoutDirty_ && captionAt() == oldAt) {
        changed = pixelsOf(differingInk(*oldLine, *line_));
        if (changed.isNull())
            return;
    }
    if (changed.isNull())
        update();
    else
        update(changed & inside());
}

QRect Element::pixelsOf(const QRectF& ink) const {
    // A glyph drawn at a fraction of a pixel may reach one pixel further.
    return ink.isEmpty() ? QRect()
                         : ink.translated(captionAt()).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect Element::inside() const {
    return bordered_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

QPointF Element::captionAt() const {
    return {(width() - captionSize_.width()) / 2, (height() - captionSize_.height()) / 2};
}

QRect Element::captionRect() {
    if (!isVisible() || width() <= 2)
        return {};
    return captionBounds();
}

QRect Element::captionBounds() {
    if (layoutDirty_)
        layoutCaption();
    // Its glyphs' boxes, where known: a figure that nearly fills its cell then still repaints
    // inside the border, not the whole field. Else the line, and what a glyph may reach past
    // it (bold, antialiased edges).
    if (line_)
        return pixelsOf(line_->ink);
    return QRectF(captionAt(), captionSize_).toAlignedRect().adjusted(-2, -1, 2, 1);
}

void Element::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layoutDirty_ = true;
        glyphs_.clear();
        fittedPixels_.clear();
        basePixels_ = 0;
    }
    QWidget::changeEvent(event);
}

void Element::resizeEvent(QResizeEvent* event) {
    layoutDirty_ = true;
    fittedPixels_.clear();
    QWidget::resizeEvent(event);
}

void Element::layoutCaption() {
    // Today's figures can be longer than the cells were made for (24 GB free is "24307084K"):
    // such a caption is drawn smaller rather than cut. Laid out once per change, as a refresh
    // repaints far more often than a caption changes; the size that fits is kept per width at
    // the element's own font, since a new figure mostly has the width of the last one.
    layoutDirty_ = false;
    drawPixels_ = 0;
    line_ = glyphsAt(0).layout(caption_);
    const qreal natural = line_ ? line_->width : widthAt(0);
    if (natural > width() - 2) {
        auto fitted = fittedPixels_.find(natural);
        if (fitted == fittedPixels_.end())
            fitted = fittedPixels_.emplace(natural, fittingPixels()).first;
        drawPixels_ = fitted->second;
        if (drawPixels_ != 0)
            line_ = glyphsAt(drawPixels_).layout(caption_);
    }
    if (line_) {
        captionSize_ = QSizeF(line_->width, glyphsAt(drawPixels_).lineHeight());
        return;
    }
    layout_.setText(caption_);
    layout_.setTextFormat(Qt::PlainText);
    layout_.prepare(QTransform(), glyphsAt(drawPixels_).font());
    captionSize_ = layout_.size();
}

qreal Element::widthAt(int pixels) {
    CaptionGlyphs& glyphs = glyphsAt(pixels);
    if (const auto width = glyphs.width(caption_))
        return *width;
    return QFontMetricsF(glyphs.font()).horizontalAdvance(caption_);
}

int Element::fittingPixels() {
    const qreal room = width() - 2;
    if (basePixels_ == 0)
        basePixels_ = fontInfo().pixelSize();
    int fit = 0; // the element's own font
    for (int px = basePixels_ - 1; px >= 6 && widthAt(fit) > room; --px)
        fit = px;
    return fit;
}

CaptionGlyphs& Element::glyphsAt(int pixels) {
    auto g = glyphs_.find(pixels);
    if (g == glyphs_.end()) {
        QFont f = font();
        if (pixels != 0)
            f.setPixelSize(pixels);
        g = glyphs_.try_emplace(pixels, &fonts_->glyphsFor(f)).first;
    }
    return *g->second;
}

void Element::setTwips(const TwipRect& wanted) {
    const TwipRect r{boundedTwips(wanted.left), boundedTwips(wanted.top),
                     boundedTwips(wanted.width, 0), boundedTwips(wanted.height, 0)};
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

void Element::setSeeThrough(bool on) {
    seeThrough_ = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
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

void Element::setFontStrikeOut(bool on) {
    QFont f = font();
    f.setStrikeOut(on);
    setFont(f);
}

void Element::paintFace(QPainter& p, const QRect& dirty, const QColor& face) {
    p.fillRect(dirty, face);
}

std::optional<QColor> Element::faceColour() const {
    if (seeThrough_)
        return std::nullopt;
    if (!transparent_)
        return toQColor(back_);
    // A transparent field shows the window's plain face; painting that itself spares the
    // window a repaint of its own under the field.
    if (const QWidget* behind = parentWidget())
        return behind->palette().color(QPalette::Window);
    return std::nullopt;
}

void Element::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    const std::optional<QColor> face = faceColour();
    // Cells share their border pixels, so a neighbour's repaint often touches only an edge.
    const bool withCaption = dirty.intersects(captionBounds());
    if (face)
        paintFace(p, dirty, *face);
    if (withCaption)
        paintCaption(p);
    // Last, as a caption wider than the field reaches onto it.
    if (bordered_ && !inside().contains(dirty))
        drawFrame(p, rect(), QColor(128, 128, 128));
    if (keyboardFocus_ && hasFocus())
        paintFocusFrame(p);
}

void Element::paintFocusFrame(QPainter& p) {
    // A dotted line in the caption's colour just inside the border, as the classic desktop
    // marks the control that has the keyboard.
    const QRect r = inside().adjusted(1, 1, -1, -1);
    if (r.width() < 3 || r.height() < 3)
        return;
    const QColor ink = toQColor(fore_);
    for (int x = r.left(); x <= r.right(); x += 2) {
        p.fillRect(x, r.top(), 1, 1, ink);
        p.fillRect(x, r.bottom(), 1, 1, ink);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        p.fillRect(r.left(), y, 1, 1, ink);
        p.fillRect(r.right(), y, 1, 1, ink);
    }
}

void Element::paintCaption(QPainter& p) {
    p.setPen(toQColor(fore_));
    const QPointF at = captionAt();
    if (line_) {
        p.drawGlyphRun(at, line_->glyphs);
        return;
    }
    p.setFont(glyphsAt(drawPixels_).font());
    p.drawStaticText(at, layout_);
}

} // namespace monitor
