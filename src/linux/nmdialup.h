#pragma once

#include "platform/dialup.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QVariant>
#include <chrono>
#include <optional>

namespace platform {

// Dial-up connections as NetworkManager knows them: active connections with a ppp* or wwan*
// device, hung up with DeactivateConnection. A link that is up but that NetworkManager does not
// manage is listed by its interface name with no id. Every call is bounded, so a missing or
// silent NetworkManager answers "cannot list" instead of holding up the window.
class NmDialUp : public DialUp {
  public:
    // NetworkManager is reached on the system bus, or on the bus given.
    explicit NmDialUp(std::optional<QDBusConnection> bus = std::nullopt,
                      QString sysRoot = QStringLiteral("/sys"),
                      std::chrono::milliseconds bound = std::chrono::milliseconds(2000));
    // From /sys alone, so it costs no call to NetworkManager.
    bool connected() override;
    std::optional<std::vector<DialConnection>> activeConnections() override;
    bool hangUp(const QString& id) override;

  private:
    QDBusConnection bus() const { return bus_ ? *bus_ : QDBusConnection::systemBus(); }
    std::optional<QVariant> property(const QString& path, const QString& interface,
                                     const QString& name, const QDeadlineTimer& deadline) const;
    // The ppp* or wwan* interface among these devices; "" when none is one.
    QString dialLinkOf(const QStringList& devices, const QDeadlineTimer& deadline) const;

    std::optional<QDBusConnection> bus_;
    QString sysRoot_;
    std::chrono::milliseconds bound_;
};

} // namespace platform
