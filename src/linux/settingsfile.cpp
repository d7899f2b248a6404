#include "linux/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

FileHandle::~FileHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileStamp FileStamp::of(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool FileStamp::operator==(const FileStamp& o) const {
    return sameFile(o) && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
}

namespace {

using State = SettingsFileRead::State;

SettingsFileRead stateOnly(State state, int error = 0) {
    SettingsFileRead out;
    out.state = state;
    out.error = error;
    return out;
}

// A failed look at the file: gone is no file, a loop of links is no settings, anything else
// may pass.
SettingsFileRead notLooked(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return stateOnly(State::Missing);
    if (error == ELOOP)
        return stateOnly(State::Unreadable);
    return stateOnly(State::Unavailable, error);
}

bool isSettingsSized(const struct stat& st, qint64 maxBytes) {
    return S_ISREG(st.st_mode) && st.st_size <= maxBytes;
}

struct BoundedRead {
    QByteArray bytes;
    int error = 0;
    bool over = false; // more than the bound
};

// The whole file from its start, at most maxBytes of it.
BoundedRead readFromStart(int fd, qint64 sizeHint, qint64 maxBytes) {
    BoundedRead out;
    // One byte more than the bound tells a file that grew past it.
    out.bytes.resize(std::min(sizeHint, maxBytes) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == out.bytes.size()) {
            if (got > maxBytes) {
                out.over = true;
                return out;
            }
            out.bytes.resize(std::min(2 * got, maxBytes + 1));
        }
        const ssize_t n =
            ::pread(fd, out.bytes.data() + got, static_cast<size_t>(out.bytes.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.error = errno;
            return out;
        }
        if (n == 0)
            break;
        got += n;
    }
    out.bytes.truncate(got);
    return out;
}

// The file a path names: a symbolic link's target, so the link stays a link.
QString fileBehind(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

struct FreshFile {
    QString name;
    FileStamp stamp;
    QString why; // empty when it was written
    bool ownerKept = true;
};

// What a new file in the place of an old one keeps of it; an owner or group of -1 is the
// writer's own.
struct Keep {
    mode_t mode = 0;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

bool giveOwner(int fd, const Keep& keep) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    const uid_t owner = keep.owner == st.st_uid ? static_cast<uid_t>(-1) : keep.owner;
    const gid_t group = keep.group == st.st_gid ? static_cast<gid_t>(-1) : keep.group;
    return (owner == static_cast<uid_t>(-1) && group == static_cast<gid_t>(-1)) ||
           ::fchown(fd, owner, group) == 0;
}

int fill(int fd, const QByteArray& bytes, const std::optional<Keep>& keep, FileStamp* stamp) {
    if (keep && ::fchmod(fd, keep->mode & 07777) != 0)
        return errno;
    if (const int error = writeAllTo(fd, bytes); error != 0)
        return error;
    struct stat st {};
    if (::fsync(fd) != 0 || ::fstat(fd, &st) != 0)
        return errno;
    *stamp = FileStamp::of(st);
    return 0;
}

// A new file beside `target`, written and on disk. Without a mode to keep, the user's umask
// decides, as for any new file. One that cannot be given the owner to keep is not made.
FreshFile writeFresh(const QString& target, const QByteArray& bytes,
                     const std::optional<Keep>& keep) {
    FreshFile out;
    FileHandle file;
    for (int attempt = 0; attempt < 16 && file.fd() < 0; ++attempt) {
        out.name = besideName(target, ".new-");
        file = FileHandle(::open(QFile::encodeName(out.name).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                                 0666));
        if (file.fd() < 0 && errno != EEXIST) {
            out.why = systemErrorText(errno);
            return out;
        }
    }
    if (file.fd() < 0) {
        out.why = systemErrorText(EEXIST);
        return out;
    }
    if (keep && !giveOwner(file.fd(), *keep)) {
        ::unlink(QFile::encodeName(out.name).constData());
        out.ownerKept = false;
        return out;
    }
    if (const int error = fill(file.fd(), bytes, keep, &out.stamp); error != 0) {
        ::unlink(QFile::encodeName(out.name).constData());
        out.why = systemErrorText(error);
    }
    return out;
}

using SteadyClock = std::chrono::steady_clock;

// An editor that found the old file by its name just before it was replaced may be held up on
// its way in (a busy machine can keep a thread waiting this long) and write to it after any
// look. While lines are coming, the old file is looked at once more after this.
constexpr std::chrono::milliseconds kLateWriter{100};

// Takes a read lease once nobody has the file open for writing: the kernel grants one only
// then, and tells of a writer that opens the file while it is held. False where none is had
// by `deadline`, or where leases are not to be had at all: then nobody can tell.
bool leaseOnceWritersLeave(int fd, SteadyClock::time_point deadline) {
    while (::fcntl(fd, F_SETLEASE, F_RDLCK) != 0) {
        if (errno != EAGAIN || SteadyClock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Failed: lines appended to the old file could not be put in the new one (a full disk), so
// the old file must stay.
enum class Carry { Nothing, Carried, Rewritten, Failed };

struct Carried {
    Carry how = Carry::Nothing;
    int error = 0;
};

// On disk before the old file that held these lines goes. Part of them written is taken back,
// so that the file they were meant for holds no broken line if the old one goes back in place.
int appendTo(const QByteArray& to, QByteArrayView bytes) {
    const FileHandle file(::open(to.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (file.fd() < 0 || ::fstat(file.fd(), &st) != 0)
        return errno;
    int error = writeAllTo(file.fd(), bytes);
    if (error == 0 && ::fsync(file.fd()) != 0)
        error = errno;
    // The write's own error is the one the user is told; a part that cannot be taken back
    // leaves the file ending in a broken line, which is said where it can be read later.
    if (error != 0 && ::ftruncate(file.fd(), st.st_size) != 0)
        std::fprintf(stderr, "pelmo: %s may end in a broken line: %s\n", to.constData(),
                     std::strerror(errno));
    return error;
}

// What writers appended to a file that is no longer in place, appended to the one that is,
// waiting at most `settle` for them. It reads again until a read finds nothing new and no
// writer opened the file meanwhile. Rewritten: it changed in another way (or grew past any
// bound), so what it holds beyond the last read is not carried.
Carried carryAppends(int fd, const QByteArray& known, const QByteArray& to,
                     std::chrono::milliseconds settle) {
    if (fd < 0)
        return {};
    // A lease broken while held is told with a signal: this one is ignored unless handled,
    // unlike SIGIO, which would end the program.
    (void)::fcntl(fd, F_SETSIG, SIGURG);
    const SteadyClock::time_point deadline = SteadyClock::now() + settle;
    QByteArray seen = known;
    bool lookedLate = false;
    for (;;) {
        const bool leased = leaseOnceWritersLeave(fd, deadline);
        const BoundedRead now = readFromStart(fd, seen.size(), 2 * known.size() + (1 << 20));
        // A writer that opened the file during the read broke the lease, and writes once it
        // is given up.
        const bool writerCame = leased && ::fcntl(fd, F_GETLEASE) != F_RDLCK;
        if (leased)
            (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
        if (now.error != 0)
            break;
        if (now.over || !now.bytes.startsWith(seen))
            return {Carry::Rewritten};
        const bool grew = now.bytes.size() > seen.size();
        if (grew) {
            if (const int error = appendTo(to, QByteArrayView(now.bytes).sliced(seen.size())))
                return {Carry::Failed, error};
            seen = now.bytes;
        }
        if (!leased || SteadyClock::now() + kLateWriter >= deadline)
            break;
        if (!grew && !writerCame) {
            if (lookedLate || seen.size() == known.size())
                break;
            std::this_thread::sleep_for(kLateWriter);
            lookedLate = true;
        }
    }
    return {seen.size() == known.size() ? Carry::Nothing : Carry::Carried};
}

ReplaceResult replaced(const FileStamp& stamp) {
    return {ReplaceResult::State::Replaced, stamp, {}};
}

ReplaceResult changed() {
    return {ReplaceResult::State::Changed, {}, {}};
}

ReplaceResult failed(int error) {
    return {ReplaceResult::State::Failed, {}, systemErrorText(error)};
}

// Where there was no file: one that appeared meanwhile is not written over.
ReplaceResult placeNew(const QByteArray& from, const QByteArray& to, const FileStamp& stamp) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return replaced(stamp);
    const int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        if (::rename(from.constData(), to.constData()) == 0)
            return replaced(stamp);
    }
    ::unlink(from.constData());
    return error == EEXIST ? changed() : failed(error);
}

bool stillInPlace(const QByteArray& to, const FileStamp& read) {
    struct stat st {};
    return ::stat(to.constData(), &st) == 0 && FileStamp::of(st).sameFile(read);
}

// The old file, kept under `kept`, goes back in the place of ours, with what was appended to
// ours meanwhile. When it cannot, it stays under `kept`, and the answer says where.
struct PutBack {
    bool back = false;
    QString keptAs; // where the old file stays when it could not go back
};

PutBack putBack(const QByteArray& kept, const QByteArray& to, const QByteArray& bytes,
                std::chrono::milliseconds settle, bool exchange) {
    const FileHandle ours(::open(to.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const bool back = exchange ? ::renameat2(AT_FDCWD, kept.constData(), AT_FDCWD, to.constData(),
                                             RENAME_EXCHANGE) == 0
                               : ::rename(kept.constData(), to.constData()) == 0;
    if (!back) {
        // Named apart from what writers leave, so the next write does not tidy it away.
        const QString unsaved = besideName(QFile::decodeName(to), ".unsaved-");
        const bool moved = ::rename(kept.constData(), QFile::encodeName(unsaved).constData()) == 0;
        return {false, moved ? unsaved : QFile::decodeName(kept)};
    }
    (void)carryAppends(ours.fd(), bytes, to, settle);
    if (exchange)
        ::unlink(kept.constData());
    return {true, {}};
}

ReplaceResult failedCarry(int error, const PutBack& put) {
    ReplaceResult r = failed(error);
    if (!put.back)
        r.why += QCoreApplication::translate("platform::SettingsStore",
                                             "; the file as it was is kept as %1")
                     .arg(put.keptAs);
    return r;
}

// After the exchange `from` names the file that was in place. If it is the one read, what
// was appended to it meanwhile is carried over. If another writer replaced or rewrote it in
// that moment, or what was appended could not be carried, it goes back in place (with
// anything appended to ours meanwhile): then the edit is to be made again, or has failed.
ReplaceResult settleExchange(const QByteArray& from, const QByteArray& to,
                             const SettingsFileRead& was, const QByteArray& bytes,
                             std::chrono::milliseconds settle, const FileStamp& stamp) {
    const FileHandle old(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (old.fd() < 0 || ::fstat(old.fd(), &st) != 0) {
        ::unlink(from.constData());
        return replaced(stamp);
    }
    Carried carried{Carry::Rewritten};
    if (FileStamp::of(st).sameFile(was.stamp)) {
        carried = carryAppends(old.fd(), was.bytes, to, settle);
        if (carried.how == Carry::Nothing || carried.how == Carry::Carried) {
            ::unlink(from.constData());
            return replaced(stamp);
        }
    }
    const PutBack put = putBack(from, to, bytes, settle, true);
    if (carried.how == Carry::Failed)
        return failedCarry(carried.error, put);
    if (!put.back) {
        // Another writer's file could not go back: ours stays, and theirs beside it.
        return replaced(stamp);
    }
    return changed();
}

// Where the file system has no exchange (NFS, many FUSE ones), a plain rename. A second name
// for the old file keeps it, so that it can go back if what was appended to it cannot be
// carried over; where no second name can be made, those lines could not be saved either.
ReplaceResult renameOver(const QByteArray& from, const QByteArray& to, const SettingsFileRead& was,
                         const QByteArray& bytes, std::chrono::milliseconds settle,
                         const FileStamp& stamp) {
    const QByteArray kept = QFile::encodeName(besideName(QFile::decodeName(to), ".old-"));
    const bool linked = ::link(to.constData(), kept.constData()) == 0;
    if (linked && !stillInPlace(kept, was.stamp)) {
        // Replaced by another writer in that moment: edit that one.
        ::unlink(kept.constData());
        ::unlink(from.constData());
        return changed();
    }
    if (::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        if (linked)
            ::unlink(kept.constData());
        ::unlink(from.constData());
        return failed(error);
    }
    const Carried carried = carryAppends(was.handle.fd(), was.bytes, to, settle);
    if (carried.how != Carry::Failed) {
        if (linked)
            ::unlink(kept.constData());
        return replaced(stamp);
    }
    if (!linked)
        return failed(carried.error);
    return failedCarry(carried.error, putBack(kept, to, bytes, settle, false));
}

// Whether this user may change the file. The kernel's check (an ACL, the owner's, group's
// or others' write bit) is all there is for a user; root passes it for any file, so root is
// held to the write bit of its class, and a file frozen with chmod stays frozen for root.
bool mayWrite(const QByteArray& name, const struct stat& st) {
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return false;
    if (::geteuid() != 0)
        return true;
    if (st.st_uid == 0)
        return (st.st_mode & S_IWUSR) != 0;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(
        std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const bool member = st.st_gid == ::getegid() ||
                        std::find(groups.begin(), groups.end(), st.st_gid) != groups.end();
    return (st.st_mode & (member ? S_IWGRP : S_IWOTH)) != 0;
}

ReplaceResult writeProtected(const QString& path) {
    return {ReplaceResult::State::Failed,
            {},
            QCoreApplication::translate(
                "platform::SettingsStore",
                "The settings file %1 is write-protected, so it was not changed.")
                .arg(path)};
}

QString copyName(const QString& target, ino_t inode) {
    return target + QStringLiteral(".copy-of-") + QString::number(inode);
}

int syncFolderOf(const QString& path) {
    const FileHandle folder(::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd() < 0)
        return errno;
    return ::fsync(folder.fd()) == 0 ? 0 : errno;
}

// The whole content of an open file replaced by bytes, on disk.
int overwrite(int fd, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += n;
    }
    return ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0 ? 0 : errno;
}

// For a file whose other names (hard links), owner or group a new file would not keep: its
// content is written in place. A whole copy of it goes beside it first, under a name that
// tells the next writer, should this one end half way, to put the old content back. Lines
// appended since it was read go along, as with the swap.
ReplaceResult writeInPlace(const QString& target, const SettingsFileRead& was,
                           const QByteArray& bytes) {
    const QByteArray to = QFile::encodeName(target);
    const FileHandle file(::open(to.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (file.fd() < 0 || ::fstat(file.fd(), &st) != 0)
        return failed(errno);
    if (!FileStamp::of(st).sameFile(was.stamp))
        return changed();
    const BoundedRead now = readFromStart(file.fd(), st.st_size, 2 * was.bytes.size() + (1 << 20));
    if (now.error != 0)
        return failed(now.error);
    if (now.over || !now.bytes.startsWith(was.bytes))
        return changed();
    const FreshFile copy = writeFresh(target, now.bytes, Keep{st.st_mode});
    if (!copy.why.isEmpty())
        return {ReplaceResult::State::Failed, {}, copy.why};
    const QString kept = copyName(target, st.st_ino);
    int error =
        ::rename(QFile::encodeName(copy.name).constData(), QFile::encodeName(kept).constData()) == 0
            ? syncFolderOf(target)
            : errno;
    if (error != 0) {
        ::unlink(QFile::encodeName(copy.name).constData());
        ::unlink(QFile::encodeName(kept).constData());
        return failed(error);
    }
    const QByteArray content = bytes + now.bytes.sliced(was.bytes.size());
    if (error = overwrite(file.fd(), content); error != 0) {
        ReplaceResult r = failed(error);
        if (overwrite(file.fd(), now.bytes) == 0)
            ::unlink(QFile::encodeName(kept).constData());
        else
            r.why += QCoreApplication::translate("platform::SettingsStore",
                                                 "; the file as it was is kept as %1")
                         .arg(kept);
        return r;
    }
    ::unlink(QFile::encodeName(kept).constData());
    if (::fstat(file.fd(), &st) != 0)
        return failed(errno);
    return replaced(FileStamp::of(st));
}

// Puts back the copy an in-place write of the file in place now left; a copy of a file that
// is no longer in place is of no use.
void putBackCopies(const QString& target) {
    struct stat st {};
    const bool there = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    for (const QString& copy : leftoversBeside(target, ".copy-of-")) {
        const QByteArray name = QFile::encodeName(copy);
        if (there && copy == copyName(target, st.st_ino)) {
            const FileHandle from(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
            const FileHandle to(::open(QFile::encodeName(target).constData(),
                                       O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
            struct stat kept {};
            if (from.fd() < 0 || to.fd() < 0 || ::fstat(from.fd(), &kept) != 0)
                continue;
            const BoundedRead old = readFromStart(from.fd(), kept.st_size, kept.st_size);
            if (old.error != 0 || old.over || overwrite(to.fd(), old.bytes) != 0)
                continue; // kept for the next writer
        }
        ::unlink(name.constData());
    }
}

} // namespace

SettingsFileRead readSettingsFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return notLooked(errno);
    if (!isSettingsSized(st, maxBytes))
        return stateOnly(State::Unreadable);
    FileHandle file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0)
        return notLooked(errno);
    // What was opened may have been put in place since the look.
    if (::fstat(file.fd(), &st) != 0)
        return stateOnly(State::Unavailable, errno);
    if (!isSettingsSized(st, maxBytes))
        return stateOnly(State::Unreadable);
    BoundedRead content = readFromStart(file.fd(), st.st_size, maxBytes);
    if (content.error != 0)
        return stateOnly(State::Unavailable, content.error);
    if (content.over || content.bytes.contains('\0'))
        return stateOnly(State::Unreadable);
    SettingsFileRead out;
    out.state = State::Read;
    out.bytes = std::move(content.bytes);
    out.stamp = FileStamp::of(st);
    out.mode = st.st_mode;
    out.handle = std::move(file);
    return out;
}

ReplaceResult replaceSettingsFile(const QString& path, const SettingsFileRead& was,
                                  const QByteArray& bytes, std::chrono::milliseconds settle) {
    const bool existed = was.state == State::Read;
    const QString target = fileBehind(path);
    const QByteArray to = QFile::encodeName(target);
    std::optional<Keep> keep;
    if (existed) {
        struct stat st {};
        if (::fstat(was.handle.fd(), &st) != 0 && ::stat(to.constData(), &st) != 0)
            return failed(errno);
        if (!mayWrite(to, st))
            return writeProtected(path);
        if (st.st_nlink > 1)
            return writeInPlace(target, was, bytes);
        keep = Keep{st.st_mode, st.st_uid, st.st_gid};
    }
    const FreshFile fresh = writeFresh(target, bytes, keep);
    if (!fresh.ownerKept)
        return writeInPlace(target, was, bytes);
    if (!fresh.why.isEmpty())
        return {ReplaceResult::State::Failed, {}, fresh.why};
    const QByteArray from = QFile::encodeName(fresh.name);
    if (!existed)
        return placeNew(from, to, fresh.stamp);
    // Replaced since it was read (an editor saving through a new file): edit that one.
    if (!stillInPlace(to, was.stamp)) {
        ::unlink(from.constData());
        return changed();
    }
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
        return settleExchange(from, to, was, bytes, settle, fresh.stamp);
    const int error = errno;
    if (error == EINVAL || error == ENOSYS)
        return renameOver(from, to, was, bytes, settle, fresh.stamp);
    ::unlink(from.constData());
    return failed(error);
}

void tidyAfterGoneWriters(const QString& path) {
    const QString target = fileBehind(path);
    putBackCopies(target);
    for (const char* tag : {".new-", ".old-"}) {
        for (const QString& left : leftoversBeside(target, tag))
            ::unlink(QFile::encodeName(left).constData());
    }
}

bool inPlaceWriteLeftOf(const QString& path) {
    const QString target = fileBehind(path);
    struct stat st {};
    return ::stat(QFile::encodeName(target).constData(), &st) == 0 &&
           ::access(QFile::encodeName(copyName(target, st.st_ino)).constData(), F_OK) == 0;
}

QString besideName(const QString& path, const char* tag) {
    return path + QLatin1String(tag) +
           QString::number(QRandomGenerator::global()->generate64(), 36);
}

QStringList leftoversBeside(const QString& path, const char* tag) {
    const QFileInfo file(path);
    const QString prefix = file.fileName() + QLatin1String(tag);
    QStringList out;
    const QStringList names =
        QDir(file.absolutePath())
            .entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        // Only names this store makes: a random number in base 36 (ten to thirteen of its
        // digits) or an inode; a name of the user's own ("pelmo.conf.old-backup") stays.
        const QStringView suffix = QStringView(name).sliced(prefix.size());
        const bool digitsOnly =
            std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isDigit(); });
        const bool random = suffix.size() >= 10 && suffix.size() <= 13 &&
                            std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
                                return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
                            });
        if (random || (digitsOnly && !suffix.isEmpty() && std::strcmp(tag, ".copy-of-") == 0))
            out.append(file.absolutePath() + QLatin1Char('/') + name);
    }
    return out;
}

int writeAllTo(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t n = ::write(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        bytes = bytes.sliced(n);
    }
    return 0;
}

QString whyNoFileCanBeMade(const QString& folder) {
    // About the size of a lock file's content.
    const FreshFile probe =
        writeFresh(folder + QStringLiteral("/.probe"), QByteArray(64, ' '), std::nullopt);
    if (probe.why.isEmpty())
        ::unlink(QFile::encodeName(probe.name).constData());
    return probe.why;
}

} // namespace platform
