/*
 * The constructor does all the work in order: open or create the file, check its owner, try the
 * lock without waiting, then note the process id. Each early return leaves state_ at Unusable with
 * a text in problem_, except for a lock held elsewhere, which sets HeldByOther. The descriptor
 * stays open in fd_ until the destructor, since closing it gives up the lock.
 */
#include "linux/instancelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

InstanceLock::InstanceLock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    // A folder cannot be opened for writing, but flock needs no write access, so a read-only
    // descriptor serves.
    if (fd_ < 0 && errno == EISDIR)
        fd_ = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = errorText(errno);
        return;
    }
    struct stat s {};
    if (::fstat(fd_, &s) != 0 || s.st_uid != ::getuid()) {
        // One that another user made could be held by them for good.
        problem_ = QStringLiteral("it belongs to another user");
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            state_ = State::HeldByOther;
        } else {
            problem_ = errorText(errno);
        }
        return;
    }
    state_ = State::Held;
    if (S_ISREG(s.st_mode)) {
        // For a person looking: who holds it. The lock itself never reads this.
        const QByteArray pid = QByteArray::number(::getpid()) + '\n';
        // Emptying the file first keeps a shorter id from leaving old digits behind: 99 written
        // over 12345 would leave a second line with 45.
        if (::ftruncate(fd_, 0) == 0)
            (void)!::pwrite(fd_, pid.constData(), static_cast<std::size_t>(pid.size()), 0);
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

QString instanceLockPath(const QString& programName, const QString& runtimeDir) {
    const QString name = programName.toLower();
    if (!runtimeDir.isEmpty() && QFileInfo(runtimeDir).isDir())
        return runtimeDir + QLatin1Char('/') + name + QLatin1String(".lock");
    return QDir::tempPath() + QLatin1Char('/') +
           QStringLiteral("%1-%2.lock").arg(name).arg(::getuid());
}

} // namespace platform
