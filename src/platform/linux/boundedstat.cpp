#include "platform/linux/boundedstat.h"

#include <sys/statvfs.h>
#include <thread>

namespace platform {

std::optional<VolumeStat> statVolume(const std::string& path) {
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0)
        return std::nullopt;
    return VolumeStat{s.f_frsize, s.f_blocks, s.f_bavail};
}

BoundedStat::BoundedStat(StatCall call, std::chrono::milliseconds bound)
    : call_(std::move(call)), bound_(bound) {}

std::optional<VolumeStat> BoundedStat::query(const QString& path) {
    using std::future_status;
    const auto pending = inFlight_.find(path);
    if (pending != inFlight_.end()) {
        if (pending->second.wait_for(std::chrono::seconds(0)) != future_status::ready)
            return std::nullopt;
        // The stuck call came back: its answer is recent enough to use.
        const auto late = pending->second.get();
        inFlight_.erase(pending);
        return late;
    }
    std::packaged_task<std::optional<VolumeStat>()> task(
        [call = call_, p = path.toStdString()] { return call(p); });
    std::shared_future<std::optional<VolumeStat>> answer = task.get_future().share();
    // Detached: a call stuck in the kernel cannot be cancelled, and must not hold up exit.
    std::thread(std::move(task)).detach();
    if (answer.wait_for(bound_) == future_status::ready)
        return answer.get();
    inFlight_.emplace(path, std::move(answer));
    return std::nullopt;
}

} // namespace platform
