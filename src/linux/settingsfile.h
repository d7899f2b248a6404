#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// The text of an errno value, as the user reads it ("No space left on device").
QString systemErrorText(int error);

// Owns a file descriptor and closes it.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
};

// Which version of a file some bytes were read from.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    static FileStamp of(const struct stat& st);
    bool sameFile(const FileStamp& o) const { return device == o.device && inode == o.inode; }
    bool operator==(const FileStamp& o) const;
};

// A settings file as it is now. Only content proven to be no settings counts as unreadable:
// an error that may pass (a lease another program holds, too many open files, an I/O error)
// leaves the file unavailable for now, and it must never be set aside for that.
struct SettingsFileRead {
    enum class State { Missing, Read, Unreadable, Unavailable };
    State state = State::Missing;
    QByteArray bytes;
    FileStamp stamp;
    mode_t mode = 0;
    int error = 0; // why it is unavailable
    // Open on what was read, so what others add to it afterwards can be found.
    FileHandle handle;
};

// Reads the file a path names, only if it is a regular file of at most maxBytes without NUL
// bytes. It is looked at before it is opened, and opened without blocking, so a FIFO or a
// device in its place is never read.
SettingsFileRead readSettingsFile(const QString& path, qint64 maxBytes);

struct ReplaceResult {
    enum class State { Replaced, Changed, Failed };
    State state = State::Replaced;
    FileStamp stamp; // of the new file as written, before anyone else added to it
    QString why;
};

// Puts bytes in the place of the file `was` was read from, at once: a killed writer leaves
// the old or the new file. A file this user may not write is never changed: that fails,
// saying so. A file with other names (hard links), or with an owner or group a new file
// cannot be given, keeps them: its content is written in place, after a whole copy of it
// beside it (NAME.copy-of-INODE), which puts the old content back should the writer end
// half way (tidyAfterGoneWriters). Writers that take no lock (an editor, `echo >>`) may change the
// file meanwhile: lines they append to the old file while it is replaced are appended to the
// new one, waiting up to `settle` for them to finish. Any other change made since `was` was
// read answers Changed with the file left as the other writer left it: read it and edit again.
// A symbolic link stays a link and its target is replaced.
ReplaceResult replaceSettingsFile(const QString& path, const SettingsFileRead& was,
                                  const QByteArray& bytes, std::chrono::milliseconds settle);

// What writers that ended mid-way left beside the file of `path`, set right; only under the
// file's lock, where no other writer is at work: an in-place write cut short gets its old
// content back, and the files a swap was making (NAME.new-*, NAME.old-*) are removed.
void tidyAfterGoneWriters(const QString& path);
// Whether an in-place write of the file is under way, or was cut short.
bool inPlaceWriteLeftOf(const QString& path);

// A name beside `path` no other writer takes: path + tag + a random suffix.
QString besideName(const QString& path, const char* tag);
// The files beside `path` named by besideName with this tag.
QStringList leftoversBeside(const QString& path, const char* tag);
// 0, or the errno of a write that failed.
int writeAllTo(int fd, QByteArrayView bytes);

// Why no file can be made in a folder ("Read-only file system", "No space left on device"),
// found by making one; empty when one can be made after all.
QString whyNoFileCanBeMade(const QString& folder);

} // namespace platform
