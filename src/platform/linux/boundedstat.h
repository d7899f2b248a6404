#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>

namespace platform {

struct VolumeStat {
    std::uint64_t fragmentSize = 0;
    std::uint64_t blocks = 0;
    std::uint64_t availableBlocks = 0; // to an unprivileged user
};

using StatCall = std::function<std::optional<VolumeStat>(const std::string& path)>;

// statvfs(3) of a path.
std::optional<VolumeStat> statVolume(const std::string& path);

// Asks a call that may never return (statvfs on a mount whose server is gone) with a time
// bound. The call runs on a thread of its own; one that overruns stays the only one in flight
// for its path, and until it ends every query of that path fails at once.
class BoundedStat {
  public:
    BoundedStat(StatCall call, std::chrono::milliseconds bound);
    std::optional<VolumeStat> query(const QString& path);

  private:
    StatCall call_;
    std::chrono::milliseconds bound_;
    std::map<QString, std::shared_future<std::optional<VolumeStat>>> inFlight_;
};

} // namespace platform
