#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace platform {

// An active point-to-point connection (modem, PPP, mobile broadband).
struct DialConnection {
    QString name; // as the user knows it: the connection's name, or the link's when unmanaged
    QString id;   // what hangUp takes; empty when nothing here can hang the link up
};

class DialUp {
  public:
    virtual ~DialUp() = default;
    // Whether a point-to-point link is up now, from the machine's own state.
    virtual bool connected() = 0;
    // The active connections; nullopt when they could not be listed.
    virtual std::optional<std::vector<DialConnection>> activeConnections() = 0;
    // Asks for the connection to be taken down; false when the request failed.
    virtual bool hangUp(const QString& id) = 0;
};

} // namespace platform
