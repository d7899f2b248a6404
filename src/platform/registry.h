#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

enum class Root : std::uint32_t {
    CurrentUser = 0x80000001,
    LocalMachine = 0x80000002,
    CurrentConfig = 0x80000005,
    DynData = 0x80000006,
};

// Numeric facts addressed by root, key path and value name, answered from the machine's
// real sources; nullopt for anything it has no answer for.
class Registry {
  public:
    virtual ~Registry() = default;
    virtual std::optional<std::int64_t> number(Root root, const QString& keyPath,
                                               const QString& valueName) = 0;
};

} // namespace platform
