#pragma once

#include "platform/display.h"

#include <QWidget>

namespace monitor {

// Light grey background and the bold 8.25 pt dialog font, as every window of ours has.
void styleWindow(QWidget& w, platform::Display& display);

} // namespace monitor
