#include "options/twips.h"

namespace options {

void styleWindow(QWidget& w, const QString& family) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, palette::toQColor(palette::LightGrey));
    w.setPalette(p);
    w.setAutoFillBackground(true);
    QFont f(family);
    f.setPointSizeF(8.25);
    f.setBold(true);
    w.setFont(f);
}

void centre(QWidget& w, QSize screen) {
    w.move((screen.width() - w.width()) / 2, (screen.height() - w.height()) / 2);
}

} // namespace options
