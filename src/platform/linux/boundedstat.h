#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

struct VolumeStat {
    std::uint64_t fragmentSize = 0;
    std::uint64_t blocks = 0;
    std::uint64_t availableBlocks = 0; // to an unprivileged user
};

// Runs in a worker process forked from a program with threads: it may only make system calls
// and allocate, never take a lock another thread could have held.
using StatCall = std::function<std::optional<VolumeStat>(const std::string& path)>;

// statfs(2) of a path.
std::optional<VolumeStat> statVolume(const std::string& path);

// Asks a call that may never return (statfs on a mount whose server is gone, on an overlay
// stacked on one, on a disk in an I/O stall) with a time bound, whatever the file system.
// The calls run in small worker processes kept for the whole run, never on a thread of the
// program: a call stuck in the kernel holds only its worker, which the program leaves behind
// when it ends. A call that overruns stays the only one in flight for its path and keeps its
// worker until it ends; meanwhile every query of that path fails at once and another worker
// serves the other paths. So there are at most as many workers as stuck paths, plus one.
class BoundedStat {
  public:
    BoundedStat(StatCall call, std::chrono::milliseconds bound);
    ~BoundedStat();
    BoundedStat(const BoundedStat&) = delete;
    BoundedStat& operator=(const BoundedStat&) = delete;
    std::optional<VolumeStat> query(const std::string& path);
    // How many worker processes were started since construction.
    int workersStarted() const { return started_; }

  private:
    struct Worker {
        pid_t pid = -1;
        int fd = -1;          // our end of a socket pair, one message per call and answer
        std::string busyWith; // the path of a call that overran; "" while idle
    };
    std::optional<std::size_t> idleWorker();
    std::optional<VolumeStat> takeAnswer(std::size_t index);
    void retire(std::size_t index);
    void reapRetired();

    StatCall call_;
    std::chrono::milliseconds bound_;
    std::vector<Worker> workers_;
    std::vector<pid_t> retired_; // killed, not yet reaped
    int started_ = 0;
};

} // namespace platform
