#pragma once

#include "linux/settingsfile.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// The lock of one settings file (NAME.conf.lock), taken by every writer of the file. A lock
// file is only ever put in place whole: its holder's name is written into a file beside it,
// locked (flock) and then linked to the lock's name, so no lock without a holder can exist,
// and a writer held up at any step never finds itself sharing the lock with another. Its
// holder keeps the flock while it lives, so one whose holder has ended is told by the flock
// alone and taken over at once. The file format is QLockFile's (pid, program, host).
class SettingsLock {
  public:
    // The steps of taking it, for tests that stop a writer between them.
    enum class Step { NameWritten, Linked };
    using StepHook = std::function<void(Step)>;

    explicit SettingsLock(QString lockPath, StepHook hook = {});
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // Takes the lock, waiting at most `wait` for a living holder; the wait sleeps until the
    // lock's folder changes (or a little while, for a holder on another machine).
    bool take(std::chrono::milliseconds wait);
    // Why it could not be taken: 0 when another holds it, else the errno of making it.
    int error() const { return error_; }

    struct Holder {
        qint64 pid = 0;
        QString program;
    };
    // Who holds it, as its file says.
    std::optional<Holder> holder() const;

  private:
    enum class Try { Held, Busy, Again, Failed };
    Try tryOnce();
    Try examineHeld();
    void release();

    QString path_;
    StepHook hook_;
    FileHandle held_;
    int error_ = 0;
};

// Removes the files a writer of lockPath left when it ended while taking the lock.
void removeLockLeftovers(const QString& lockPath);

} // namespace platform
