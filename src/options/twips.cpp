#include "options/twips.h"

namespace options {

void centre(QWidget& w, QSize screen) {
    w.move((screen.width() - w.width()) / 2, (screen.height() - w.height()) / 2);
}

} // namespace options
