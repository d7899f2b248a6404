/*
 * Centres a window on a given screen size and makes Escape close it.
 */
#include "options/twips.h"

#include <QShortcut>

namespace options {

void centre(QWidget& w, QSize screen) {
    w.move((screen.width() - w.width()) / 2, (screen.height() - w.height()) / 2);
}

void closeOnEscape(QWidget& w) {
    // The window owns the shortcut.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &w);
    QObject::connect(escape, &QShortcut::activated, &w, &QWidget::close);
}

} // namespace options
