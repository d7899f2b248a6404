#pragma once

#include "monitor/monitorwindow.h"
#include "monitor/variant.h"

#include <QString>
#include <QTextStream>
#include <cstdint>
#include <optional>

namespace app {

// The program's entry: waits the start delay, then shows the monitor window.
int Main(int argc, char** argv, const monitor::Variant& variant);

// Options/LoadDelay (under "Pelmo") milliseconds when it is above 0, a minute at most, from
// when it is read: the window can be made meanwhile, as long as nothing of it shows before the
// delay is over. A wait of a second or more is told on notices.
class StartDelay {
  public:
    StartDelay(const platform::Platform& platform, QTextStream& notices);
    // Sleeps what is left of it.
    void finish();

  private:
    platform::Clock& clock_;
    std::uint32_t from_;
    int waitMs_ = 0;
};

// The monitor window's load step. False when another copy of the program already runs:
// then nothing was shown or written and the program must end.
bool loadMonitorWindow(monitor::MonitorWindow& form);

void detectWindowsVersion(monitor::MonitorWindow& form);

// The reports the load step may end with.
QString fontProblemText(const QString& problemFonts);
QString otherFailureText(const monitor::Variant& variant);

} // namespace app
