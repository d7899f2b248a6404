#pragma once

#include "platform/display.h"

#include <QWidget>

namespace monitor {

// The classic light grey colours, whole, and the bold 8.25 pt dialog font, as every window of
// ours that keeps the classic look has, whatever the desktop's palette.
void styleWindow(QWidget& w, platform::Display& display);

// Brings a window opened on demand back to the user: out of the task bar if it was minimised
// (window managers draw a minimise box whatever we ask), shown, on top and active.
void bringBack(QWidget& w);

} // namespace monitor
