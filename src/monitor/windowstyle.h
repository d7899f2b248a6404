#pragma once

#include "platform/display.h"

#include <QWidget>

namespace monitor {

// The classic light grey colours, whole, and the bold 8.25 pt dialog font, as every window of
// ours that keeps the classic look has, whatever the desktop's palette.
void styleWindow(QWidget& w, platform::Display& display);

// Escape closes the window, as it does a dialog.
void closeOnEscape(QWidget& w);

// Enter presses the button that has the focus, as Space does; call once the buttons are made.
void pressFocusedOnEnter(QWidget& w);

// Brings a window opened on demand back to the user: out of the task bar if it was minimised
// (window managers draw a minimise box whatever we ask), shown, on top and active.
void bringBack(QWidget& w);

} // namespace monitor
