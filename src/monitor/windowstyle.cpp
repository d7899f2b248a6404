#include "monitor/windowstyle.h"

#include "platform/palette.h"

#include <QPushButton>
#include <QShortcut>

namespace monitor {

namespace {

// The classic light desktop's colours for every role a style draws with: a window that took
// only its background from here would show a dark desktop's light text on light grey.
QPalette classicPalette() {
    using palette::toQColor;
    const QColor grey = toQColor(palette::LightGrey);
    const QColor black = toQColor(palette::Black);
    const QColor white = toQColor(palette::White);
    const QColor shadow = toQColor(palette::Grey);
    QPalette p(black, grey, white, shadow, shadow, black, white, white, grey);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, toQColor(palette::DarkBlue));
        p.setColor(g, QPalette::HighlightedText, white);
    }
    p.setColor(QPalette::Disabled, QPalette::Highlight, shadow);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, grey);
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, shadow);
    p.setColor(QPalette::All, QPalette::AlternateBase, grey);
    p.setColor(QPalette::All, QPalette::ToolTipBase, toQColor(0xE1FFFF));
    p.setColor(QPalette::All, QPalette::ToolTipText, black);
    p.setColor(QPalette::All, QPalette::PlaceholderText, shadow);
    p.setColor(QPalette::All, QPalette::Link, toQColor(palette::Blue));
    p.setColor(QPalette::All, QPalette::LinkVisited, toQColor(0x800080));
    return p;
}

} // namespace

void styleWindow(QWidget& w, platform::Display& display) {
    w.setPalette(classicPalette());
    w.setAutoFillBackground(true);
    QFont f(display.drawingFamily(QStringLiteral("MS Sans Serif")));
    f.setPointSizeF(8.25);
    f.setBold(true);
    w.setFont(f);
}

void closeOnEscape(QWidget& w) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &w);
    QObject::connect(escape, &QShortcut::activated, &w, &QWidget::close);
}

void pressFocusedOnEnter(QWidget& w) {
    // Outside a dialog Qt leaves Enter to the window; an auto-default button takes it.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        b->setAutoDefault(true);
}

void bringBack(QWidget& w) {
    // Only the minimised flag is taken off, so a window that was also maximised comes back
    // maximised.
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace monitor
