/*
 * Measures a volume with statfs(2) and cuts a freshly started worker process down to its socket.
 */
#include "linux/statserve.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform {

std::optional<VolumeStat> statVolumeAt(const char* path) {
    struct statfs s {};
    if (::statfs(path, &s) != 0)
        return std::nullopt;
    const auto frsize = static_cast<std::uint64_t>(s.f_frsize != 0 ? s.f_frsize : s.f_bsize);
    return VolumeStat{frsize, s.f_blocks, s.f_bavail, s.f_bfree};
}

bool becomeStatWorker(pid_t parent) {
    ::close_range(0, kStatWorkerSocket - 1, 0);
    ::close_range(kStatWorkerSocket + 1, ~0U, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that ends after prctl; one gone earlier shows as a
    // changed parent pid.
    return ::getppid() == parent;
}

} // namespace platform
