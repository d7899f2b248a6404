#include "monitor/form1.h"

namespace monitor {

void Form1::addTrayIcon() {}

void Form1::loadIconFiles() {}

void Form1::removeTrayIcon() {}

void Form1::useWindowIconInTray() {}

void Form1::loadDialIcons() {}

} // namespace monitor
