#pragma once

#include "linux/boundedstat.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace fakes {

// Volumes by mount point for the calls that run in worker processes: the table lives in memory
// shared with them, so a test may change an answer after a worker started and count the calls.
// A stuck path answers only when released, or after `stuckFor`, like statfs on a mount whose
// server is gone; it records the process that asked it.
class SharedVolumes {
  public:
    static constexpr int kMax = 8;
    explicit SharedVolumes(std::chrono::milliseconds stuckFor = std::chrono::seconds(3))
        : stuckFor_(stuckFor) {
        void* m = ::mmap(nullptr, sizeof(State), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                         -1, 0);
        s_ = new (m) State{};
    }
    ~SharedVolumes() {
        release();
        ::munmap(s_, sizeof(State));
    }
    SharedVolumes(const SharedVolumes&) = delete;
    SharedVolumes& operator=(const SharedVolumes&) = delete;

    void set(const char* path, platform::VolumeStat v) {
        Entry& e = entry(path);
        e.stat = v;
        e.present = true;
    }
    // Later calls of the path answer with an error.
    void fail(const char* path) { entry(path).present = false; }
    void stick(const char* path) { entry(path).stuck = true; }
    // Lets the stuck calls of one path answer; later calls of it answer at once.
    void release(const char* path) { entry(path).stuck = false; }
    void release() { s_->released = true; }
    // Calls of the path so far; any path when null.
    int calls(const char* path = nullptr) const {
        int n = 0;
        for (int i = 0; i < s_->count; ++i) {
            if (path == nullptr || std::strcmp(s_->entries[i].path, path) == 0)
                n += s_->entries[i].calls;
        }
        return n + (path == nullptr ? s_->unknownCalls.load() : 0);
    }
    // The process that last asked for the path.
    pid_t askedBy(const char* path) { return entry(path).askedBy; }

    platform::StatCall call() {
        return [s = s_, stuckFor = stuckFor_](
                   const std::string& path) -> std::optional<platform::VolumeStat> {
            Entry* e = find(s, path.c_str());
            if (e == nullptr) {
                ++s->unknownCalls;
                return std::nullopt;
            }
            ++e->calls;
            e->askedBy = ::getpid();
            const auto until = std::chrono::steady_clock::now() + stuckFor;
            while (e->stuck && !s->released && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return e->present ? std::optional(e->stat) : std::nullopt;
        };
    }

  private:
    struct Entry {
        char path[128]{};
        platform::VolumeStat stat{};
        std::atomic<bool> present{false};
        std::atomic<bool> stuck{false};
        std::atomic<int> calls{0};
        std::atomic<pid_t> askedBy{0};
    };
    struct State {
        std::atomic<bool> released{false};
        std::atomic<int> unknownCalls{0};
        int count = 0;
        Entry entries[kMax];
    };
    static Entry* find(State* s, const char* path) {
        for (int i = 0; i < s->count; ++i) {
            if (std::strcmp(s->entries[i].path, path) == 0)
                return &s->entries[i];
        }
        return nullptr;
    }
    Entry& entry(const char* path) {
        if (Entry* e = find(s_, path))
            return *e;
        Entry& e = s_->entries[s_->count++];
        std::strncpy(e.path, path, sizeof e.path - 1);
        return e;
    }

    State* s_;
    std::chrono::milliseconds stuckFor_;
};

// The clock of the grace time of drive queries: it moves only when the test moves it, so a
// call on a busy machine never outlasts the grace by accident.
class StoppedClock {
  public:
    platform::SteadyNow now() {
        return [this] { return time_; };
    }
    void advance(std::chrono::milliseconds by) { time_ += by; }

  private:
    std::chrono::steady_clock::time_point time_{};
};

} // namespace fakes
