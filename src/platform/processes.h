#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct ProcessRecord {
    QString path; // full path of the program, folders separated by '/'
    std::uint32_t threads = 0;
    std::uint32_t pid = 0;
};

struct ModuleRecord {
    QString name;
    std::uint32_t useCount = 0; // how many running processes have it loaded
    std::uint64_t size = 0;
};

// Snapshots of the running processes; nullopt means no snapshot could be taken at all.
class Processes {
  public:
    virtual ~Processes() = default;
    virtual std::optional<int> count() = 0;
    virtual std::optional<std::vector<ProcessRecord>> processes() = 0;
    virtual std::optional<std::vector<ModuleRecord>> modules(std::uint32_t pid) = 0;
};

} // namespace platform
