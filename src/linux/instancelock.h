#pragma once

#include <QString>

namespace platform {

// The one-copy lock of a program: flock(2) on a file of its own user. The kernel drops it when
// the process ends, however it ends, so it never outlives its holder, and what the file holds
// (nothing, an old process id, garbage) does not matter. A folder at that name locks as well.
class InstanceLock {
  public:
    enum class State { Held, HeldByOther, Unusable };
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    State state() const { return state_; }
    // Why the lock could not be used, when it is Unusable.
    QString problem() const { return problem_; }

  private:
    int fd_ = -1;
    State state_ = State::Unusable;
    QString problem_;
};

// `<runtimeDir>/<program>.lock`; without a usable runtime folder the temp folder, with the user
// id in the name, since others share it.
QString instanceLockPath(const QString& programName, const QString& runtimeDir);

} // namespace platform
