#include "linux/linuxprocesses.h"

#include "linux/procfiles.h"

#include <QHash>
#include <array>
#include <climits>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

std::optional<std::uint32_t> pidOf(const char* name) {
    std::uint32_t pid = 0;
    if (*name == '\0')
        return std::nullopt;
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9' || pid > UINT32_MAX / 10)
            return std::nullopt;
        pid = pid * 10 + static_cast<std::uint32_t>(*name - '0');
    }
    return pid;
}

// Calls f with the pid of every process folder; false when the root cannot be listed.
template <typename F> bool forEachPid(const QString& root, F f) {
    DIR* dir = ::opendir(root.toLocal8Bit().constData());
    if (dir == nullptr)
        return false;
    while (const dirent* e = ::readdir(dir)) {
        if (const auto pid = pidOf(e->d_name))
            f(*pid);
    }
    ::closedir(dir);
    return true;
}

QString linkTarget(const QString& link) {
    std::array<char, PATH_MAX> buf{};
    const ssize_t n = ::readlink(link.toLocal8Bit().constData(), buf.data(), buf.size());
    return n > 0 ? QString::fromLocal8Bit(buf.data(), n) : QString();
}

QByteArrayView nextField(QByteArrayView& rest) {
    while (!rest.isEmpty() && rest[0] == ' ')
        rest = rest.sliced(1);
    qsizetype end = rest.indexOf(' ');
    if (end < 0)
        end = rest.size();
    const QByteArrayView field = rest.first(end);
    rest = rest.sliced(end);
    return field;
}

// The kernel writes a newline in a mapped file's name as \012 and nothing else escaped, so
// a name that holds those four characters itself cannot be told apart.
QString mappedPath(QByteArrayView field) {
    QByteArray path = field.toByteArray();
    path.replace("\\012", "\n");
    return QString::fromUtf8(path);
}

} // namespace

std::optional<StatFields> parseProcessStat(QByteArrayView stat) {
    // The name may hold blanks and parentheses, so it runs to the last ')'.
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    StatFields s{QString::fromUtf8(stat.sliced(open + 1, close - open - 1))};
    QByteArrayView rest = stat.sliced(close + 1);
    // After the name: state is field 3, num_threads field 20.
    for (int field = 3; field < 20; ++field)
        nextField(rest);
    const auto threads = leadingNumber(nextField(rest));
    if (!threads || *threads > UINT32_MAX)
        return std::nullopt;
    s.threads = static_cast<std::uint32_t>(*threads);
    return s;
}

std::vector<MappedFile> parseMaps(QByteArrayView maps) {
    struct Range {
        std::uint64_t low = UINT64_MAX;
        std::uint64_t high = 0;
    };
    QList<QString> order;
    QHash<QString, Range> ranges;
    for (QByteArrayView rest = maps; !rest.isEmpty();) {
        qsizetype end = rest.indexOf('\n');
        if (end < 0)
            end = rest.size();
        QByteArrayView line = rest.first(end);
        rest = rest.sliced(std::min(end + 1, rest.size()));
        const QByteArrayView span = nextField(line);
        for (int i = 0; i < 4; ++i) // perms, offset, device, inode
            nextField(line);
        while (!line.isEmpty() && line[0] == ' ')
            line = line.sliced(1);
        const qsizetype dash = span.indexOf('-');
        if (!line.startsWith('/') || dash < 0)
            continue;
        bool okLow = false;
        bool okHigh = false;
        const std::uint64_t low = span.first(dash).toULongLong(&okLow, 16);
        const std::uint64_t high = span.sliced(dash + 1).toULongLong(&okHigh, 16);
        if (!okLow || !okHigh || high < low)
            continue;
        const QString path = mappedPath(line);
        auto it = ranges.find(path);
        if (it == ranges.end()) {
            order.append(path);
            it = ranges.insert(path, {});
        }
        it->low = std::min(it->low, low);
        it->high = std::max(it->high, high);
    }
    std::vector<MappedFile> files;
    files.reserve(order.size());
    for (const QString& path : order)
        files.push_back({path, ranges[path].high - ranges[path].low});
    return files;
}

LinuxProcesses::LinuxProcesses(QString procRoot)
    : procRoot_(std::move(procRoot)), rootPath_(procRoot_.toLocal8Bit()) {}

std::optional<int> LinuxProcesses::count() {
    // Runs every tick: the folder is read in as few calls as the kernel allows, into one buffer
    // kept for the next tick, and the names are looked at in place.
    constexpr std::size_t kListing = std::size_t{256} * 1024; // about 10,000 processes per call
    const int fd = listedFolder();
    if (fd < 0)
        return std::nullopt;
    if (!listing_)
        listing_ = std::make_unique_for_overwrite<char[]>(kListing);
    int n = 0;
    for (;;) {
        const auto got = ::syscall(SYS_getdents64, fd, listing_.get(), kListing);
        if (got <= 0)
            break;
        for (long at = 0; at < got;) {
            const char* entry = listing_.get() + at;
            const char* name = entry + offsetof(dirent64, d_name);
            if (*name >= '0' && *name <= '9' && pidOf(name))
                ++n;
            decltype(dirent64::d_reclen) length = 0;
            std::memcpy(&length, entry + offsetof(dirent64, d_reclen), sizeof length);
            at += length;
        }
        // procfs lists until the next entry does not fit: room left for one means the end,
        // with no call to find it.
        if (fd == procFd_ && static_cast<std::size_t>(got) + sizeof(dirent64) <= kListing)
            break;
    }
    if (fd != procFd_)
        ::close(fd);
    return n;
}

int LinuxProcesses::listedFolder() {
    // On procfs the folder stays open and is listed again from its start, so a tick spends no
    // path lookup on it; a test's fixture folder may be replaced, so it is opened each time.
    if (procFd_ >= 0 && ::lseek(procFd_, 0, SEEK_SET) == 0)
        return procFd_;
    if (procFd_ >= 0) {
        ::close(procFd_);
        procFd_ = -1;
    }
    const int fd = ::open(rootPath_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && onProcfs(fd))
        procFd_ = fd;
    return fd;
}

LinuxProcesses::~LinuxProcesses() {
    if (procFd_ >= 0)
        ::close(procFd_);
}

std::optional<std::vector<std::uint32_t>> LinuxProcesses::pids() const {
    std::vector<std::uint32_t> out;
    if (!forEachPid(procRoot_, [&out](std::uint32_t pid) { out.push_back(pid); }))
        return std::nullopt;
    return out;
}

std::optional<std::vector<ProcessRecord>> LinuxProcesses::processes() {
    const auto all = pids();
    if (!all)
        return std::nullopt;
    std::vector<ProcessRecord> out;
    out.reserve(all->size());
    for (const std::uint32_t pid : *all) {
        const QString dir = procRoot_ + QLatin1Char('/') + QString::number(pid);
        const auto stat = readProcFile(dir + QLatin1String("/stat"));
        const auto fields = stat ? parseProcessStat(*stat) : std::nullopt;
        if (!fields)
            continue;
        // Kernel threads and other users' programs hide their path; their name stands in.
        QString path = linkTarget(dir + QLatin1String("/exe"));
        if (path.isEmpty())
            path = fields->comm;
        out.push_back({path, fields->threads, pid});
    }
    return out;
}

std::optional<std::vector<ModuleRecord>> LinuxProcesses::modules(std::uint32_t pid) {
    const auto maps =
        readProcFile(procRoot_ + QLatin1Char('/') + QString::number(pid) + QLatin1String("/maps"));
    if (!maps)
        return std::nullopt;
    const std::vector<MappedFile> files = parseMaps(*maps);
    QHash<QString, std::uint32_t> users;
    for (const MappedFile& f : files)
        users.insert(f.path, 0);
    // A file's use count is the number of running processes that map it.
    forEachPid(procRoot_, [&](std::uint32_t other) {
        const auto text = readProcFile(procRoot_ + QLatin1Char('/') + QString::number(other) +
                                       QLatin1String("/maps"));
        if (!text)
            return;
        for (const MappedFile& f : parseMaps(*text)) {
            const auto it = users.find(f.path);
            if (it != users.end())
                ++*it;
        }
    });
    std::vector<ModuleRecord> out;
    out.reserve(files.size());
    for (const MappedFile& f : files) {
        const qsizetype slash = f.path.lastIndexOf(QLatin1Char('/'));
        out.push_back(
            {f.path.mid(slash + 1), std::max<std::uint32_t>(users.value(f.path), 1), f.span});
    }
    return out;
}

} // namespace platform
