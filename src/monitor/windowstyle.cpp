/*
 * Gives windows their common look and brings them back to the front.
 */
#include "monitor/windowstyle.h"

#include "platform/palette.h"

namespace monitor {

void styleWindow(QWidget& w, platform::Display& display) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, palette::toQColor(palette::LightGrey));
    w.setPalette(p);
    w.setAutoFillBackground(true);
    QFont f(display.drawingFamily(QStringLiteral("MS Sans Serif")));
    f.setPointSizeF(8.25);
    f.setBold(true);
    w.setFont(f);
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
