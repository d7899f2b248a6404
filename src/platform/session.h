#pragma once

#include <QDateTime>

namespace platform {

// What the exit commands ask for, as flags.
namespace exitflags {
enum : int { LogOff = 0, ShutDown = 1, Reboot = 2, Force = 4 };
}

// The desktop session and the machine; the system decides what the user may do.
class Session {
  public:
    virtual ~Session() = default;
    // Asks to log off, shut down or restart; the answer is not waited for.
    virtual void exitWindows(int flags) = 0;
    virtual void startScreenSaver() = 0;
    // false when the clock could not be set: no service, or the user may not.
    virtual bool setLocalTime(const QDateTime& when) = 0;
};

} // namespace platform
