#include "linux/settingslock.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// How long a wait sleeps at most before it looks again: the folder's change wakes it sooner,
// but a holder on another machine changes it unseen.
constexpr std::chrono::milliseconds kLookAgain{25};

QByteArray lockContent() {
    return QByteArray::number(::getpid()) + '\n' + QByteArray(program_invocation_short_name) +
           '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

bool sameFile(int fd, const QByteArray& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Whether the holder of a file that cannot be flocked here still runs, by its process.
bool holderRuns(const std::optional<SettingsLock::Holder>& holder) {
    return !holder || holder->pid <= 0 || ::kill(static_cast<pid_t>(holder->pid), 0) == 0 ||
           errno != ESRCH;
}

// Puts the written file at the lock's name unless a lock is there already.
int linkInPlace(const QByteArray& from, const QByteArray& to) {
    if (::link(from.constData(), to.constData()) == 0)
        return 0;
    const int error = errno;
    if (error != EPERM && error != ENOSYS && error != EOPNOTSUPP)
        return error;
    // A file system without hard links may still have a rename that never replaces.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    return errno == EINVAL ? error : errno;
}

FileHandle watchFolderOf(const QString& path) {
    FileHandle watch(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    (void)::inotify_add_watch(watch.fd(), folder.constData(),
                              IN_DELETE | IN_MOVED_FROM | IN_ATTRIB | IN_CLOSE_WRITE);
    return watch;
}

// Sleeps until the folder tells of a change to the file `name` (its holder removing it) or
// until `until`. The waiter's own files beside it come and go unheeded.
void waitForChange(int watch, const QByteArray& name, std::chrono::steady_clock::time_point until) {
    alignas(inotify_event) char events[4096];
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        pollfd changed{watch, POLLIN, 0};
        if (watch < 0 || ::poll(&changed, 1, static_cast<int>(left.count())) <= 0) {
            if (watch < 0)
                std::this_thread::sleep_for(left);
            return;
        }
        ssize_t n = 0;
        while ((n = ::read(watch, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
                inotify_event event{};
                std::memcpy(&event, events + at, sizeof event);
                const char* named = events + at + sizeof event;
                if (event.len > 0 && name == QByteArrayView(named, qstrnlen(named, event.len)))
                    return;
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
    }
}

} // namespace

SettingsLock::SettingsLock(QString lockPath, StepHook hook)
    : path_(std::move(lockPath)), hook_(std::move(hook)) {}

SettingsLock::~SettingsLock() {
    release();
}

SettingsLock::Try SettingsLock::tryOnce() {
    const QByteArray name = QFile::encodeName(path_);
    const QByteArray beside = QFile::encodeName(besideName(path_, ".new-"));
    FileHandle file(::open(beside.constData(),
                           O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666));
    if (file.fd() < 0) {
        error_ = errno;
        return error_ == EEXIST ? Try::Again : Try::Failed;
    }
    // Taken at once by the one who made it, unless a tidying writer took it for a leftover.
    if (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0) {
        ::unlink(beside.constData());
        return Try::Again;
    }
    if (const int error = writeAllTo(file.fd(), lockContent()); error != 0) {
        ::unlink(beside.constData());
        error_ = error;
        return Try::Failed;
    }
    if (hook_)
        hook_(Step::NameWritten);
    const int error = linkInPlace(beside, name);
    ::unlink(beside.constData());
    if (error == 0) {
        held_ = std::move(file);
        if (hook_)
            hook_(Step::Linked);
        return Try::Held;
    }
    if (error == ENOENT)
        return Try::Again; // tidied away meanwhile
    if (error != EEXIST) {
        error_ = error;
        return Try::Failed;
    }
    return examineHeld();
}

SettingsLock::Try SettingsLock::examineHeld() {
    const QByteArray name = QFile::encodeName(path_);
    const FileHandle file(
        ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (file.fd() < 0) {
        error_ = errno;
        return error_ == ENOENT ? Try::Again : Try::Failed;
    }
    const bool flocked = ::flock(file.fd(), LOCK_EX | LOCK_NB) == 0;
    if (!flocked && errno == EWOULDBLOCK)
        return Try::Busy;
    if (!flocked && holderRuns(holder()))
        return Try::Busy;
    // Its holder has ended: nobody else takes it over while this flock is held, so the name
    // is removed only while it still names this file.
    if (sameFile(file.fd(), name) && ::unlink(name.constData()) != 0) {
        error_ = errno; // a folder in its place, or a lock of another user's
        return Try::Failed;
    }
    return Try::Again;
}

bool SettingsLock::take(std::chrono::milliseconds wait) {
    release();
    error_ = 0;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    FileHandle watch;
    for (;;) {
        const Try t = tryOnce();
        if (t == Try::Held)
            return true;
        if (t == Try::Failed)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            error_ = 0;
            return false;
        }
        if (t == Try::Again)
            continue;
        if (watch.fd() < 0)
            watch = watchFolderOf(path_);
        waitForChange(watch.fd(), QFile::encodeName(QFileInfo(path_).fileName()),
                      std::min(deadline, now + kLookAgain));
    }
}

std::optional<SettingsLock::Holder> SettingsLock::holder() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    Holder h;
    h.pid = lines.value(0).toLongLong(&ok);
    if (!ok || lines.size() < 2)
        return std::nullopt;
    h.program = QString::fromUtf8(lines.at(1));
    return h;
}

void SettingsLock::release() {
    if (held_.fd() < 0)
        return;
    const QByteArray name = QFile::encodeName(path_);
    if (sameFile(held_.fd(), name))
        ::unlink(name.constData());
    held_ = FileHandle();
}

void removeLockLeftovers(const QString& lockPath) {
    for (const QString& left : leftoversBeside(lockPath, ".new-")) {
        const QByteArray name = QFile::encodeName(left);
        const FileHandle file(
            ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        // One whose maker lives is still locked by it.
        if (file.fd() >= 0 && ::flock(file.fd(), LOCK_EX | LOCK_NB) == 0 &&
            sameFile(file.fd(), name))
            ::unlink(name.constData());
    }
}

} // namespace platform
