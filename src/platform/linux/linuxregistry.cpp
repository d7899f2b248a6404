/*
 * Answers a single registry value, the remote access connection flag, from the state of the
 * dial-up links.
 */
#include "platform/linux/linuxregistry.h"

#include "platform/linux/linuxcounters.h"

namespace platform {

LinuxRegistry::LinuxRegistry(QString sysRoot) : sysRoot_(std::move(sysRoot)) {}

std::optional<std::int64_t> LinuxRegistry::number(Root root, const QString& keyPath,
                                                  const QString& valueName) {
    // With ppp0 up the answer is 1; with no link up it is nullopt, not 0.
    if (root == Root::LocalMachine &&
        sameName(keyPath, "System\\CurrentControlSet\\Services\\RemoteAccess") &&
        sameName(valueName, "Remote Connection"))
        return findDialLink(sysRoot_) ? std::optional<std::int64_t>(1) : std::nullopt;
    return std::nullopt;
}

} // namespace platform
