#include "platform/linux/inisettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kLockWaitMs = 10000;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor however the read ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

} // namespace

bool IniSettingsStore::Stamp::operator==(const Stamp& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
}

struct IniSettingsStore::Loaded {
    enum class State { Missing, Read, Unreadable } state = State::Missing;
    QByteArray bytes;
    Stamp stamp;
};

IniSettingsStore::IniSettingsStore(QString folder) : folder_(std::move(folder)) {}

// Application names that differ only in case share one file: with the folder /cfg, both "Clock"
// and "CLOCK" give /cfg/clock.conf.
QString IniSettingsStore::fileFor(const QString& app) const {
    return folder_ + QLatin1Char('/') + app.toLower() + QLatin1String(".conf");
}

IniSettingsStore::Loaded IniSettingsStore::load(const QString& path) {
    const auto unreadable = [] { return Loaded{Loaded::State::Unreadable, {}, {}}; };
    // Not blocking, so a FIFO in the file's place cannot hold the program; it is refused below.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0)
        return errno == ENOENT || errno == ENOTDIR ? Loaded{} : unreadable();
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes)
        return unreadable();
    Loaded out{Loaded::State::Read, {}, {st.st_dev, st.st_ino, st.st_size, st.st_mtim}};
    // One byte more than the limit tells a file that grew past it since.
    out.bytes.resize(st.st_size + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == out.bytes.size()) {
            if (got > kMaxFileBytes)
                return unreadable();
            out.bytes.resize(std::min(2 * got, kMaxFileBytes + 1));
        }
        const ssize_t n =
            ::read(file.fd(), out.bytes.data() + got, static_cast<size_t>(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable();
        if (n == 0)
            break;
        got += n;
    }
    out.bytes.truncate(got);
    if (out.bytes.contains('\0'))
        return unreadable();
    return out;
}

bool IniSettingsStore::setAside(const QString& path, QString* why) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = path + QLatin1String(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = path + QLatin1String(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0) {
        *why = QStringLiteral("The settings file %1 cannot be read and cannot be moved aside: %2")
                   .arg(path, systemError(errno));
        return false;
    }
    setAside_.append(kept);
    cache_.erase(path);
    return true;
}

QString IniSettingsStore::revision(const QString& app) {
    if (folder_.isEmpty())
        return {};
    struct stat st {};
    if (::stat(QFile::encodeName(fileFor(app)).constData(), &st) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

const IniDocument& IniSettingsStore::current(const QString& app) {
    static const IniDocument kEmpty;
    if (folder_.isEmpty())
        return kEmpty;
    const QString path = fileFor(app);
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        cache_.erase(path);
        return kEmpty;
    }
    const Stamp now{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    if (const auto it = cache_.find(path); it != cache_.end() && it->second.stamp == now)
        return it->second.doc;
    Loaded loaded = load(path);
    if (loaded.state == Loaded::State::Unreadable) {
        // Moved under the lock, so a file another program has just replaced is not taken.
        QLockFile lock(path + QLatin1String(".lock"));
        QString why;
        if (lock.tryLock(kLockWaitMs)) {
            loaded = load(path);
            if (loaded.state == Loaded::State::Unreadable)
                setAside(path, &why);
        }
    }
    if (loaded.state != Loaded::State::Read)
        return kEmpty;
    auto& cached = cache_[path];
    cached = {loaded.stamp, IniDocument::parse(loaded.bytes)};
    return cached.doc;
}

template <typename Edit> WriteResult IniSettingsStore::change(const QString& app, Edit edit) {
    if (folder_.isEmpty())
        return WriteResult::failed(
            QStringLiteral("There is no folder for settings: HOME is not set."));
    if (!QDir().mkpath(folder_)) {
        const int error = errno;
        return WriteResult::failed(QFileInfo::exists(folder_)
                                       ? QStringLiteral("%1 is a file, not a folder.").arg(folder_)
                                       : QStringLiteral("The folder %1 cannot be made: %2")
                                             .arg(folder_, systemError(error)));
    }
    const QString path = fileFor(app);
    QLockFile lock(path + QLatin1String(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return WriteResult::failed(
            lock.error() == QLockFile::LockFailedError
                ? QStringLiteral("Another program holds the settings.")
                : QStringLiteral("The settings cannot be locked: %1").arg(systemError(EACCES)));
    // What is on disk now, with what another program or the user changed meanwhile.
    Loaded loaded = load(path);
    if (loaded.state == Loaded::State::Unreadable) {
        QString why;
        if (!setAside(path, &why))
            return WriteResult::failed(why);
        loaded = {};
    }
    IniDocument doc = IniDocument::parse(loaded.bytes);
    if (!edit(doc))
        return {};
    // QSaveFile writes a link's target, so a settings file that is a link stays one.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return WriteResult::failed(out.errorString());
    if (out.write(doc.bytes()) < 0 || !out.commit())
        return WriteResult::failed(out.errorString());
    // What was written is what the next read would parse.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        cache_[path] = {{st.st_dev, st.st_ino, st.st_size, st.st_mtim}, std::move(doc)};
    else
        cache_.erase(path);
    return {};
}

QString IniSettingsStore::read(const QString& app, const QString& section, const QString& key,
                               const QString& fallback) {
    // The fallback also covers a file that could not be read at all; unreadReason() is what tells
    // that case from a key that is not there.
    return current(app).value(section, key).value_or(fallback);
}

WriteResult IniSettingsStore::write(const QString& app, const QString& section, const QString& key,
                                    const QString& value) {
    return change(app, [&](IniDocument& doc) { return doc.set(section, key, value); });
}

void IniSettingsStore::deleteKey(const QString& app, const QString& section, const QString& key) {
    (void)change(app, [&](IniDocument& doc) { return doc.remove(section, key); });
}

void IniSettingsStore::deleteSection(const QString& app, const QString& section) {
    (void)change(app, [&](IniDocument& doc) { return doc.removeSection(section); });
}

SettingPairs IniSettingsStore::listSection(const QString& app, const QString& section) {
    return current(app).pairs(section);
}

QStringList IniSettingsStore::takeSetAside() {
    return std::exchange(setAside_, {});
}

namespace {

// Relative paths and the root give an empty string, which callers treat as not set: "cfg" and "/"
// both give "", while "/home/u/" gives "/home/u".
QString absoluteOrEmpty(const QString& path) {
    return QDir::isAbsolutePath(path) && QDir::cleanPath(path) != QLatin1String("/")
               ? QDir::cleanPath(path)
               : QString();
}

// HOME unset: the home the password database names.
QString homeFolder() {
    // A HOME that is relative or just "/" is passed over in the same way as one that is unset.
    QString home = absoluteOrEmpty(qEnvironmentVariable("HOME"));
    if (!home.isEmpty())
        return home;
    // The entry lies in storage that a later password look-up may overwrite, so its folder is
    // turned into a QString right away. A user without an entry gives null.
    const passwd* entry = ::getpwuid(::getuid());
    return entry == nullptr ? QString() : absoluteOrEmpty(QFile::decodeName(entry->pw_dir));
}

} // namespace

QString defaultSettingsFolder() {
    QString base = absoluteOrEmpty(qEnvironmentVariable("XDG_CONFIG_HOME"));
    if (base.isEmpty()) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {};
        base = home + QLatin1String("/.config");
    }
    return base + QLatin1String("/pelmo");
}

} // namespace platform
