#pragma once

#include "linux/statserve.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

// The longest the window waits for one call.
constexpr std::chrono::milliseconds kStatBound{250};
// How long a path may leave a call unanswered before its queries fail. On a busy machine a
// healthy mount answers later than the bound now and then; that is no failure of the mount.
constexpr std::chrono::seconds kStatGrace{5};
// How long a file call may take before the folder it is in counts as stuck. Far above what a
// healthy disk takes on a busy machine, since a call given up on is a call that fails.
constexpr std::chrono::milliseconds kAnswerBound{1000};
// How often a path must be looked at for a look to take its last answer rather than wait.
constexpr std::chrono::minutes kLookAgainWithin{1};

// What a query reports of a path.
struct StatReading {
    std::optional<VolumeStat> stat; // nullopt: a failure, or no answer yet
    // The path has not answered since it was first asked, and is not overdue yet: a missing
    // stat means "not known yet", not a failure.
    bool firstAnswerPending = false;
};

// A worker process and our end of its socket.
struct StatWorker {
    pid_t pid = -1;
    int fd = -1;
};

// The stat worker program: beside the program in a build folder, in ../libexec/pelmo once
// installed; empty when there is none.
std::string statWorkerProgram();

// Workers for statVolume started first thing: the start's first calls find a worker waiting.
// Each is the stat worker program, which shares no memory with the program and costs its
// start no copy of it; without that program, a fork of the program, while it is still small.
// A BoundedStat asking statVolume takes one of these before it forks its own.
class SpareStatWorkers {
  public:
    explicit SpareStatWorkers(int count, const std::string& program = statWorkerProgram());
    ~SpareStatWorkers();
    SpareStatWorkers(const SpareStatWorkers&) = delete;
    SpareStatWorkers& operator=(const SpareStatWorkers&) = delete;
    std::optional<StatWorker> take();

  private:
    std::vector<StatWorker> spare_;
};

// Asks a call that may never return (statfs on a mount whose server is gone, on an overlay
// stacked on one, on a disk in an I/O stall) with a time bound, whatever the file system.
// The calls run in small worker processes kept for the whole run, never on a thread of the
// program: a call stuck in the kernel holds only its worker, which the program leaves behind
// when it ends. A path has at most one call in flight; a call that overruns the bound keeps
// its worker until it ends, and another worker serves the other paths. So there are at most
// as many workers as calls in flight, plus one; an extra one ends after a grace time idle.
class BoundedStat {
  public:
    BoundedStat(StatCall call, std::chrono::milliseconds bound,
                SteadyNow now = std::chrono::steady_clock::now);
    ~BoundedStat();
    BoundedStat(const BoundedStat&) = delete;
    BoundedStat& operator=(const BoundedStat&) = delete;
    // The path's answer when it comes within the bound. Otherwise, while the call in flight
    // is younger than kStatGrace, the path's last answer (or that none came yet), at once;
    // after that, a failure until the call comes back.
    StatReading query(const std::string& path);
    // Whether a call on the path comes back within the bound now, whatever it answers: before
    // the program touches a path itself, on its own thread. While an earlier call on the path
    // is still out it does not, at once, and no second call is sent.
    bool answersNow(const std::string& path);
    // What query() reports of the path now, without a new call.
    StatReading lastReading(const std::string& path);
    // For a path that answered and was looked at within kLookAgainWithin: what query() would
    // report without waiting, and a new call when none is in flight, whose answer the next look
    // takes up. Otherwise the same as query().
    StatReading lookAgain(const std::string& path);
    // Calls that are still out, once the answers that came back are taken.
    int callsInFlight();
    int workersStarted() const { return started_; }
    // Where a worker for statVolume is taken from before one is forked.
    void takeWorkersFrom(SpareStatWorkers& spares) { spares_ = &spares; }
    int workersRunning() const { return static_cast<int>(workers_.size()); }

  private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Worker {
        pid_t pid = -1;
        int fd = -1;          // our end of a socket pair, one message per call and answer
        std::string busyWith; // the path of the call in flight; "" while idle
        TimePoint idleSince;
    };
    struct PathState {
        bool answered = false;
        std::optional<VolumeStat> lastAnswer; // nullopt: the last answer was an error
        std::optional<TimePoint> askedAt;     // when the call in flight went out
        std::optional<TimePoint> lookedAt;    // the last lookAgain()
    };
    // The path's state, once the answers that came back are taken; nullptr for no path.
    PathState* track(const std::string& path);
    bool ask(const std::string& path, PathState& state);
    std::optional<std::size_t> send(const std::string& path, PathState& state);
    bool sendTo(std::size_t index, const std::string& path) const;
    StatReading reading(const PathState& state) const;
    void collectAnswers();
    void takeAnswer(std::size_t index);
    void takeAnswerIfThere(std::size_t index);
    // Ends the worker's call with what came back: nothing when the worker died.
    void settle(std::size_t index, bool received, std::optional<VolumeStat> answer);
    std::optional<std::size_t> idleWorker();
    std::optional<std::size_t> startWorker();
    void retireIdleExtras();
    void retire(std::size_t index);
    void reapRetired();

    StatCall call_;
    std::chrono::milliseconds bound_;
    SteadyNow now_;
    std::vector<Worker> workers_;
    std::map<std::string, PathState> paths_;
    std::vector<pid_t> retired_; // killed, not yet reaped
    int started_ = 0;
    SpareStatWorkers* spares_ = nullptr;
};

} // namespace platform
