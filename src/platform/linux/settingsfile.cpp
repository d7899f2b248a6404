/*
 * Reads a whole settings file within a size bound and sorts failures into missing, unreadable as
 * settings, or unavailable with the system's error number. readSettingsFile() checks the path,
 * opens it, checks what was opened and only then reads. FileHandle owns the descriptor, so every
 * early return closes it, and FileStamp tells which version of the file the bytes came from.
 */
#include "platform/linux/settingsfile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

FileHandle::~FileHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

// The source is left with -1, so its destructor does not close the descriptor now owned here.
FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, assigning a handle to itself would close the descriptor it is meant to
    // keep.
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

// The nanoseconds tell apart two changes of equal size within one second, as far as the file
// system records them.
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

// Folders, pipes and devices are refused. A file of exactly maxBytes is still accepted.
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
            // Doubles the buffer up to one byte over the bound. With a hint of 100, a file that
            // has grown to 300 bytes is read through buffers of 101, 202 and 404. The buffer
            // starts with at least one byte, so doubling always makes progress.
            out.bytes.resize(std::min(2 * got, maxBytes + 1));
        }
        // pread takes its own offset, so the descriptor's position does not matter. A short read
        // is not the end; only 0 is.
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
    // Drops the unfilled rest of the buffer, which could otherwise be taken for content or for
    // zero bytes.
    out.bytes.truncate(got);
    return out;
}

} // namespace

SettingsFileRead readSettingsFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Looking before opening avoids opening a device or pipe that is already there, since opening
    // alone can have effects.
    if (::stat(name.constData(), &st) != 0)
        return notLooked(errno);
    if (!isSettingsSized(st, maxBytes))
        return stateOnly(State::Unreadable);
    // O_NONBLOCK keeps the open from hanging if a pipe has just taken the file's place. O_CLOEXEC
    // keeps the descriptor out of programs started later, and O_NOCTTY stops a terminal from
    // becoming the controlling one.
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
    // A zero byte marks binary content; plain text saved as UTF-16 is refused by this too.
    if (content.over || content.bytes.contains('\0'))
        return stateOnly(State::Unreadable);
    SettingsFileRead out;
    out.state = State::Read;
    out.bytes = std::move(content.bytes);
    // The stamp was taken before reading, so a write during the read leaves it older than the file
    // and a later comparison can notice.
    out.stamp = FileStamp::of(st);
    return out;
}

} // namespace platform
