#include "platform/linux/boundedstat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

struct Answer {
    std::uint64_t ok = 0;
    VolumeStat stat;
};

constexpr int kWorkerSocket = 3;
// Paths whose last answer is kept; past that, those without a call in flight are forgotten.
constexpr std::size_t kKeptPaths = 64;

// The worker's whole life: one call per message until the program goes away.
[[noreturn]] void serve(const StatCall& call) {
    std::array<char, PATH_MAX + 1> path{};
    for (;;) {
        const ssize_t n = ::recv(kWorkerSocket, path.data(), PATH_MAX, 0);
        if (n <= 0)
            ::_exit(0);
        const auto s = call(std::string(path.data(), static_cast<std::size_t>(n)));
        const Answer a{s ? 1U : 0U, s.value_or(VolumeStat{})};
        if (::send(kWorkerSocket, &a, sizeof a, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof a))
            ::_exit(0);
    }
}

std::optional<StatWorker> forkWorker(const StatCall& call) {
    std::array<int, 2> fds{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds.data()) != 0)
        return std::nullopt;
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only the socket: the instance lock, the display connection and the output a caller
        // may wait on stay the program's, so a stuck worker never keeps a new copy from
        // starting, the window on screen or a pipe open.
        if (::dup2(fds[1], kWorkerSocket) != kWorkerSocket)
            ::_exit(1);
        ::close_range(0, kWorkerSocket - 1, 0);
        ::close_range(kWorkerSocket + 1, ~0U, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(0);
        serve(call);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    return StatWorker{pid, fds[0]};
}

bool callsStatVolume(const StatCall& call) {
    using Plain = std::optional<VolumeStat> (*)(const std::string&);
    const auto* target = call.target<Plain>();
    return target != nullptr && *target == &statVolume;
}

// True when the socket has an answer, or is closed, within the time given.
bool readable(int fd, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (n >= 0 || errno != EINTR)
            return n > 0;
    }
}

} // namespace

std::optional<VolumeStat> statVolume(const std::string& path) {
    struct statfs s {};
    if (::statfs(path.c_str(), &s) != 0)
        return std::nullopt;
    const auto frsize = static_cast<std::uint64_t>(s.f_frsize != 0 ? s.f_frsize : s.f_bsize);
    return VolumeStat{frsize, s.f_blocks, s.f_bavail};
}

SpareStatWorkers::SpareStatWorkers(int count) {
    for (int i = 0; i < count; ++i) {
        if (const std::optional<StatWorker> w = forkWorker(statVolume))
            spare_.push_back(*w);
    }
}

SpareStatWorkers::~SpareStatWorkers() {
    for (const StatWorker& w : spare_) {
        ::close(w.fd);
        ::kill(w.pid, SIGKILL);
        ::waitpid(w.pid, nullptr, 0);
    }
}

std::optional<StatWorker> SpareStatWorkers::take() {
    if (spare_.empty())
        return std::nullopt;
    const StatWorker w = spare_.back();
    spare_.pop_back();
    return w;
}

BoundedStat::BoundedStat(StatCall call, std::chrono::milliseconds bound, SteadyNow now)
    : call_(std::move(call)), bound_(bound), now_(std::move(now)) {}

BoundedStat::~BoundedStat() {
    for (Worker& w : workers_) {
        ::close(w.fd);
        ::kill(w.pid, SIGKILL);
        // An idle worker dies at once; one stuck in the kernel is left to whoever inherits it.
        if (w.busyWith.empty())
            ::waitpid(w.pid, nullptr, 0);
    }
    reapRetired();
}

BoundedStat::PathState* BoundedStat::track(const std::string& path) {
    reapRetired();
    collectAnswers();
    if (path.empty() || path.size() > PATH_MAX)
        return nullptr;
    if (paths_.size() > kKeptPaths)
        std::erase_if(paths_, [](const auto& p) { return !p.second.askedAt; });
    return &paths_[path];
}

StatReading BoundedStat::query(const std::string& path) {
    PathState* state = track(path);
    if (state == nullptr)
        return {};
    if (!state->askedAt && !ask(path, *state))
        return {}; // no worker to ask
    return reading(*state);
}

bool BoundedStat::answersNow(const std::string& path) {
    PathState* state = track(path);
    if (state == nullptr || state->askedAt)
        return false;
    return ask(path, *state) && !state->askedAt;
}

StatReading BoundedStat::lastReading(const std::string& path) {
    collectAnswers();
    const auto known = paths_.find(path);
    return known != paths_.end() ? reading(known->second) : StatReading{};
}

int BoundedStat::callsInFlight() {
    collectAnswers();
    return static_cast<int>(std::count_if(workers_.begin(), workers_.end(),
                                          [](const Worker& w) { return !w.busyWith.empty(); }));
}

StatReading BoundedStat::lookAgain(const std::string& path) {
    const TimePoint now = now_();
    const auto known = paths_.find(path);
    if (known == paths_.end() || !known->second.answered || !known->second.lookedAt ||
        now - *known->second.lookedAt >= kLookAgainWithin) {
        const StatReading r = query(path);
        paths_[path].lookedAt = now;
        return r;
    }
    reapRetired();
    collectAnswers();
    PathState& state = known->second;
    state.lookedAt = now;
    const StatReading r = reading(state);
    if (!state.askedAt)
        send(path, state);
    return r;
}

bool BoundedStat::ask(const std::string& path, PathState& state) {
    const auto index = send(path, state);
    if (!index)
        return false;
    if (readable(workers_[*index].fd, bound_))
        takeAnswer(*index);
    return true;
}

std::optional<std::size_t> BoundedStat::send(const std::string& path, PathState& state) {
    // An idle worker may have died meanwhile (killed, out of memory): another takes over.
    std::optional<std::size_t> index;
    for (int attempt = 0; attempt < 2 && !index; ++attempt) {
        index = idleWorker();
        if (!index)
            return std::nullopt;
        if (!sendTo(*index, path)) {
            retire(*index);
            index.reset();
        }
    }
    if (!index)
        return std::nullopt;
    workers_[*index].busyWith = path;
    state.askedAt = now_();
    return index;
}

bool BoundedStat::sendTo(std::size_t index, const std::string& path) const {
    return ::send(workers_[index].fd, path.data(), path.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(path.size());
}

StatReading BoundedStat::reading(const PathState& state) const {
    if (state.askedAt && now_() - *state.askedAt >= kStatGrace)
        return {}; // silent for too long: the mount is stuck, whatever it answered before
    if (!state.answered)
        return {std::nullopt, state.askedAt.has_value()};
    return {state.lastAnswer, false};
}

void BoundedStat::collectAnswers() {
    for (std::size_t i = workers_.size(); i-- > 0;) {
        if (!workers_[i].busyWith.empty())
            takeAnswerIfThere(i);
    }
    retireIdleExtras();
}

void BoundedStat::takeAnswerIfThere(std::size_t index) {
    // One call whether or not the answer came: no poll before it.
    Answer a;
    const ssize_t n = ::recv(workers_[index].fd, &a, sizeof a, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    settle(index, n == static_cast<ssize_t>(sizeof a),
           a.ok != 0 ? std::optional(a.stat) : std::nullopt);
}

void BoundedStat::takeAnswer(std::size_t index) {
    Answer a;
    const ssize_t n = ::recv(workers_[index].fd, &a, sizeof a, 0);
    settle(index, n == static_cast<ssize_t>(sizeof a),
           a.ok != 0 ? std::optional(a.stat) : std::nullopt);
}

void BoundedStat::settle(std::size_t index, bool received, std::optional<VolumeStat> answer) {
    Worker& w = workers_[index];
    PathState& state = paths_[w.busyWith];
    state.answered = true;
    state.askedAt.reset();
    if (!received) {
        state.lastAnswer.reset(); // the worker died
        retire(index);
        return;
    }
    state.lastAnswer = answer;
    w.busyWith.clear();
    w.idleSince = now_();
}

std::optional<std::size_t> BoundedStat::idleWorker() {
    for (std::size_t i = 0; i < workers_.size(); ++i) {
        if (workers_[i].busyWith.empty())
            return i;
    }
    return startWorker();
}

std::optional<std::size_t> BoundedStat::startWorker() {
    std::optional<StatWorker> worker;
    if (spares_ != nullptr && callsStatVolume(call_))
        worker = spares_->take();
    if (!worker)
        worker = forkWorker(call_);
    if (!worker)
        return std::nullopt;
    ++started_;
    workers_.push_back(Worker{worker->pid, worker->fd, {}, now_()});
    return workers_.size() - 1;
}

void BoundedStat::retireIdleExtras() {
    // One idle worker serves every call that answers in time. The others were needed while
    // calls overran; a busy machine overruns often, so they stay a while rather than being
    // forked again at the next tick.
    bool keptOne = false;
    for (std::size_t i = workers_.size(); i-- > 0;) {
        if (!workers_[i].busyWith.empty())
            continue;
        if (keptOne && now_() - workers_[i].idleSince >= kStatGrace)
            retire(i);
        keptOne = true;
    }
}

void BoundedStat::retire(std::size_t index) {
    ::close(workers_[index].fd);
    ::kill(workers_[index].pid, SIGKILL);
    retired_.push_back(workers_[index].pid);
    workers_.erase(workers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void BoundedStat::reapRetired() {
    std::erase_if(retired_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace platform
