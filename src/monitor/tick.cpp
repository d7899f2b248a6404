#include "monitor/form1.h"

namespace monitor {

void Form1::monitorTick() {}

void Form1::sampleDialActivity() {}

void Form1::startStatistics() {}

void Form1::initializemodemkeys() {}

} // namespace monitor
