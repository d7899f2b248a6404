#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

// What a stat worker runs, and the wire between it and the program: free of Qt, since the
// worker is a small program of its own (linux/statworker.cpp).
namespace platform {

struct VolumeStat {
    std::uint64_t fragmentSize = 0;
    std::uint64_t blocks = 0;
    std::uint64_t availableBlocks = 0; // to an unprivileged user
    std::uint64_t freeBlocks = 0;      // to root, with the blocks reserved for it
};

// Runs in a worker process forked from a program with threads: it may only make system calls
// and allocate, never take a lock another thread could have held.
using StatCall = std::function<std::optional<VolumeStat>(const std::string& path)>;

// statfs(2) of a path.
std::optional<VolumeStat> statVolume(const std::string& path);
std::optional<VolumeStat> statVolumeAt(const char* path);

// The worker's end of its socket: one path a message, one StatAnswer back.
inline constexpr int kStatWorkerSocket = 3;

struct StatAnswer {
    std::uint64_t ok = 0;
    VolumeStat stat;
};

// A worker just started keeps only its socket, so that one stuck in the kernel never holds the
// program's instance lock, display connection or a pipe a caller waits on, and it ends with
// `parent`. False when `parent` is gone already.
bool becomeStatWorker(pid_t parent);

// The worker's whole life: one call per message until the program goes away. `call` takes
// the path as a C string: the worker program links nothing but the C library.
template <typename Call> [[noreturn]] void serveStatCalls(Call&& call) {
    std::array<char, PATH_MAX + 1> path{};
    for (;;) {
        const ssize_t n = ::recv(kStatWorkerSocket, path.data(), PATH_MAX, 0);
        if (n <= 0)
            ::_exit(0);
        path[static_cast<std::size_t>(n)] = '\0';
        const std::optional<VolumeStat> s = call(static_cast<const char*>(path.data()));
        const StatAnswer a{s ? 1U : 0U, s.value_or(VolumeStat{})};
        if (::send(kStatWorkerSocket, &a, sizeof a, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof a))
            ::_exit(0);
    }
}

} // namespace platform
