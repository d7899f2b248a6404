/*
 * Gets volume statistics without letting a stuck mount hold the caller: the call runs in a worker
 * process behind a socket pair, and the caller waits for a limited time only. send marks a worker
 * busy with a path and stamps that path's askedAt; settle undoes both when the answer arrives or
 * the worker dies. An answer that misses the wait is collected by a later call on the same object.
 * Workers come from a stock started ahead or from a fork, and surplus idle ones are retired after
 * a while.
 */
#include "linux/boundedstat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// Paths whose last answer is kept; past that, those without a call in flight are forgotten.
constexpr std::size_t kKeptPaths = 64;

std::optional<StatWorker> forkWorker(const StatCall& call) {
    // SOCK_SEQPACKET keeps message boundaries, so one send carries one path and one recv one
    // answer, with no framing.
    std::array<int, 2> fds{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds.data()) != 0)
        return std::nullopt;
    // Read before the fork: if the parent ended early, the child's getppid would name another
    // process.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child leaves through _exit so that it does not run the parent's exit handlers or
        // flush its copied buffers.
        if (::dup2(fds[1], kStatWorkerSocket) != kStatWorkerSocket)
            ::_exit(1);
        if (!becomeStatWorker(parent))
            ::_exit(0);
        serveStatCalls([&call](const char* path) { return call(path); });
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    return StatWorker{pid, fds[0]};
}

// The stat worker program, with our socket's other end as its descriptor 3.
std::optional<StatWorker> spawnWorker(const std::string& program) {
    std::array<int, 2> fds{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds.data()) != 0)
        return std::nullopt;
    std::string parent = std::to_string(::getpid());
    std::string name = program;
    // posix_spawn takes non-const strings, so the arguments point into local copies that outlive
    // the call.
    std::array<char*, 3> arguments{name.data(), parent.data(), nullptr};
    posix_spawn_file_actions_t actions{};
    pid_t pid = -1;
    int error = ::posix_spawn_file_actions_init(&actions);
    if (error == 0) {
        // Made without CLOEXEC even where the socket already is descriptor 3.
        error = ::posix_spawn_file_actions_adddup2(&actions, fds[1], kStatWorkerSocket);
        if (error == 0)
            error =
                ::posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
    }
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    return StatWorker{pid, fds[0]};
}

bool callsStatVolume(const StatCall& call) {
    using Plain = std::optional<VolumeStat> (*)(const std::string&);
    // A std::function cannot be compared, but its target can. Only the plain function pointer
    // matches; a lambda that calls statVolume does not.
    const auto* target = call.target<Plain>();
    return target != nullptr && *target == &statVolume;
}

// True when the socket has an answer, or is closed, within the time given.
bool readable(int fd, std::chrono::milliseconds wait) {
    // The deadline is fixed once so that signals cannot stretch the wait: interrupted 30 ms into a
    // wait of 50, the next poll gets about 20.
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        // Clamped at 0 because a negative timeout would make poll wait for ever.
        const int n = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (n >= 0 || errno != EINTR)
            return n > 0;
    }
}

} // namespace

std::optional<VolumeStat> statVolume(const std::string& path) {
    return statVolumeAt(path.c_str());
}

std::string statWorkerProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = self.parent_path();
    // The installed place is tried before the program's own folder: for /usr/bin/app that is
    // /usr/libexec/pelmo/pelmo-statfs. An empty result makes SpareStatWorkers fork instead.
    for (const std::filesystem::path& program :
         {folder / "../libexec/pelmo/pelmo-statfs", folder / "pelmo-statfs"}) {
        if (::access(program.c_str(), X_OK) == 0)
            return program.lexically_normal();
    }
    return {};
}

SpareStatWorkers::SpareStatWorkers(int count, const std::string& program) {
    for (int i = 0; i < count; ++i) {
        // A failed spawn falls back to a fork. If that fails too, the stock is just smaller than
        // count.
        std::optional<StatWorker> w = program.empty() ? std::nullopt : spawnWorker(program);
        if (!w)
            w = forkWorker(statVolume);
        if (w)
            spare_.push_back(*w);
    }
}

SpareStatWorkers::~SpareStatWorkers() {
    // Only workers not yet taken are still here. They have had no call, so the wait after the kill
    // is short.
    for (const StatWorker& w : spare_) {
        ::close(w.fd);
        ::kill(w.pid, SIGKILL);
        ::waitpid(w.pid, nullptr, 0);
    }
}

std::optional<StatWorker> SpareStatWorkers::take() {
    if (spare_.empty())
        return std::nullopt;
    // The taker now owns the process and the socket, and must close, kill and reap.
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
    // An empty path must be refused because an empty busyWith means an idle worker.
    if (path.empty() || path.size() > PATH_MAX)
        return nullptr;
    // Paths with a call in flight must stay, since settle files the late answer under them.
    if (paths_.size() > kKeptPaths)
        std::erase_if(paths_, [](const auto& p) { return !p.second.askedAt; });
    return &paths_[path];
}

StatReading BoundedStat::query(const std::string& path) {
    PathState* state = track(path);
    if (state == nullptr)
        return {};
    // A path has at most one call in flight, so a stuck mount ties up one worker however often it
    // is queried.
    if (!state->askedAt && !ask(path, *state))
        return {}; // no worker to ask
    return reading(*state);
}

bool BoundedStat::answersNow(const std::string& path) {
    PathState* state = track(path);
    // A call still pending from earlier counts as no answer, and is not waited for again. A lookup
    // that reports failure does count as answering.
    if (state == nullptr || state->askedAt)
        return false;
    return ask(path, *state) && !state->askedAt;
}

StatReading BoundedStat::lastReading(const std::string& path) {
    collectAnswers();
    const auto known = paths_.find(path);
    // Uses find so that asking about an unknown path does not create an entry.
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
    // The first look, or one after a long gap, waits up to the bound for a fresh answer. Looks in
    // quick succession return the last answer at once and send a call whose result the next look
    // picks up.
    if (known == paths_.end() || !known->second.answered || !known->second.lookedAt ||
        now - *known->second.lookedAt >= kLookAgainWithin) {
        const StatReading r = query(path);
        // Looked up anew because query may have dropped entries, which would leave known dangling.
        paths_[path].lookedAt = now;
        return r;
    }
    reapRetired();
    collectAnswers();
    // known is still valid here: the two calls above erase nothing from paths_.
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
    // True means that the call was sent, not answered; on a timeout askedAt stays set. A closed
    // socket also counts as readable, so the recv that follows does not block.
    if (readable(workers_[*index].fd, bound_))
        takeAnswer(*index);
    return true;
}

std::optional<std::size_t> BoundedStat::send(const std::string& path, PathState& state) {
    // An idle worker may have died meanwhile (killed, out of memory): another takes over.
    std::optional<std::size_t> index;
    // The second try is for a worker found dead. retire shifts the indexes, so the old one must be
    // forgotten.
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
    // MSG_NOSIGNAL turns a dead worker into a failed send; otherwise SIGPIPE could end this
    // process.
    return ::send(workers_[index].fd, path.data(), path.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(path.size());
}

StatReading BoundedStat::reading(const PathState& state) const {
    // Until kStatGrace has passed, a pending call leaves the previous answer standing; from then
    // on the reading is empty.
    if (state.askedAt && now_() - *state.askedAt >= kStatGrace)
        return {}; // silent for too long: the mount is stuck, whatever it answered before
    if (!state.answered)
        return {std::nullopt, state.askedAt.has_value()};
    return {state.lastAnswer, false};
}

void BoundedStat::collectAnswers() {
    // Runs backwards because settling may retire worker i, which shifts only those after it,
    // already visited.
    for (std::size_t i = workers_.size(); i-- > 0;) {
        if (!workers_[i].busyWith.empty())
            takeAnswerIfThere(i);
    }
    retireIdleExtras();
}

void BoundedStat::takeAnswerIfThere(std::size_t index) {
    // One call whether or not the answer came: no poll before it.
    StatAnswer a;
    const ssize_t n = ::recv(workers_[index].fd, &a, sizeof a, MSG_DONTWAIT);
    // Nothing has come yet, so the worker stays busy. A closed socket gives 0 instead and is
    // settled as a death.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    settle(index, n == static_cast<ssize_t>(sizeof a),
           a.ok != 0 ? std::optional(a.stat) : std::nullopt);
}

void BoundedStat::takeAnswer(std::size_t index) {
    StatAnswer a;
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
        // retire erases the element w refers to, so w must not be used after this.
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
    // The spares can only run statVolume; any other call needs a fork that carries it.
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
    // The idle worker with the highest index is kept. With 0, 1 and 2 all idle, 2 stays and the
    // others go once they have idled for kStatGrace.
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
    // The kill may not take effect while the worker is stuck in the kernel, so its pid is kept for
    // reapRetired instead of being waited for here.
    retired_.push_back(workers_[index].pid);
    workers_.erase(workers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void BoundedStat::reapRetired() {
    // waitpid gives 0 while the process still runs. Both its pid and an error mean that there is
    // nothing left to wait for.
    std::erase_if(retired_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace platform
