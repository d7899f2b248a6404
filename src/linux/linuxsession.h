#pragma once

#include "platform/session.h"

#include <QDBusConnection>
#include <optional>

namespace platform {

// logind, timedated and the screen saver over D-Bus. Calls are interactive, so polkit may ask
// the user for a password and decides what is allowed.
class LinuxSession : public Session {
  public:
    // logind and timedated are reached on the system bus, or on the bus given.
    LinuxSession() = default;
    explicit LinuxSession(const QDBusConnection& systemBus) : systemBus_(systemBus) {}
    void exitWindows(int flags) override;
    void startScreenSaver() override;
    bool setLocalTime(const QDateTime& when) override;

  private:
    // Connected only when a command needs it, not at every start.
    QDBusConnection systemBus() const {
        return systemBus_ ? *systemBus_ : QDBusConnection::systemBus();
    }

    std::optional<QDBusConnection> systemBus_;
};

} // namespace platform
