#pragma once

#include "platform/session.h"

namespace platform {

// logind, timedated and the screen saver over D-Bus. Calls are interactive, so polkit may ask
// the user for a password and decides what is allowed.
class LinuxSession : public Session {
  public:
    void exitWindows(int flags) override;
    void startScreenSaver() override;
    bool setLocalTime(const QDateTime& when) override;
};

} // namespace platform
