#pragma once

#include "platform/machinefacts.h"

#include <QByteArrayView>

namespace platform {

// The model and maker of the first processor in /proc/cpuinfo text: "model name", else
// "Family F Model M Stepping S"; "vendor_id". Fields the text lacks stay "".
Processor parseCpuinfo(QByteArrayView cpuinfo);

// The type number the information window starts its processor row with, for a machine
// name as uname(2) gives it: 8664 for x86-64, 586 for a Pentium-class x86; other
// architectures have no number and go by their name.
QString processorTypeOf(const QString& machine);

} // namespace platform
