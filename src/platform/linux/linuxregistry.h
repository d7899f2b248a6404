#pragma once

#include "platform/registry.h"

#include <QString>

namespace platform {

// The few numeric registry facts that have a real answer on Linux.
class LinuxRegistry : public Registry {
  public:
    explicit LinuxRegistry(QString sysRoot = QStringLiteral("/sys"));
    std::optional<std::int64_t> number(Root root, const QString& keyPath,
                                       const QString& valueName) override;

  private:
    QString sysRoot_;
};

} // namespace platform
