#pragma once

#include "platform/palette.h"

#include <QRect>
#include <QSize>
#include <QWidget>

namespace options {

// The design places controls in twips; Qt places them in logical pixels.
inline QRect pixels(int left, int top, int width, int height) {
    return palette::toPixels(left, top, width, height);
}

inline void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(pixels(left, top, width, height));
}

// Centres a window on a screen of this size (logical pixels).
void centre(QWidget& w, QSize screen);

} // namespace options
