/*
 * Reads small kernel text files whole and picks numbers out of them. readProcFile opens and closes
 * the file each time, while KeptProcFile holds on to the descriptor when onProcfs says it may. The
 * parsers work on a view of the caller's text and share leadingNumber, for which a number too
 * large for 64 bits is no number.
 */
#include "linux/procfiles.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

// Asks until a read gives 0, as procfs files report no useful size; an error drops the part
// already read.
std::optional<QByteArray> readToEnd(int fd) {
    QByteArray out;
    std::array<char, 4096> buf{};
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return out;
        out.append(buf.data(), n);
    }
}

// Reads from the start without moving the file's offset: for a kept file, one call whenever
// the text fits the buffer, instead of a seek and two reads. A short read is the end.
std::optional<QByteArray> readFromStart(int fd) {
    constexpr qsizetype kStep = 4096;
    QByteArray out; // read into in place: no buffer to clear and copy from every tick
    for (;;) {
        const qsizetype have = out.size();
        out.resize(have + kStep);
        const ssize_t n = ::pread(fd, out.data() + have, kStep, have);
        if (n < 0)
            return std::nullopt;
        out.resize(have + n);
        if (n < kStep)
            return out;
    }
}

} // namespace

bool onProcfs(int fd) {
    struct statfs fs {};
    return ::fstatfs(fd, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

std::optional<QByteArray> readProcFile(const QString& path) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto text = readToEnd(fd);
    ::close(fd);
    return text;
}

KeptProcFile::~KeptProcFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<QByteArray> KeptProcFile::read() {
    if (fd_ >= 0) {
        if (auto text = readFromStart(fd_))
            return text;
    }
    // A kept descriptor that no longer reads is given up, and the path is opened afresh in the
    // same call.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    const int fd = ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto text = readToEnd(fd);
    // Kept only after a whole read. Its offset is now at the end, which does not matter to pread.
    if (text && onProcfs(fd))
        fd_ = fd;
    else
        ::close(fd);
    return text;
}

std::optional<std::uint64_t> leadingNumber(QByteArrayView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i == text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    std::uint64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tested before multiplying, as unsigned overflow wraps silently: after
        // 1844674407370955161 a 5 still fits and a 6 does not.
        if (v > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        v = v * 10 + digit;
    }
    return v;
}

std::optional<std::uint64_t> meminfoValue(QByteArrayView text, QByteArrayView name) {
    std::optional<std::uint64_t> value;
    meminfoValues(text, {&name, 1}, {&value, 1});
    return value;
}

void meminfoValues(QByteArrayView text, std::span<const QByteArrayView> names,
                   std::span<std::optional<std::uint64_t>> values) {
    // values needs a place for each name, in the same order; a name without a readable line stays
    // empty.
    std::ranges::fill(values, std::nullopt);
    std::size_t left = names.size();
    for (qsizetype start = 0; start < text.size() && left > 0;) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // The whole name must match, so "Cached" does not take the line of "SwapCached".
        const auto named = std::ranges::find(names, line.first(colon));
        if (named == names.end())
            continue;
        auto& value = values[static_cast<std::size_t>(named - names.begin())];
        // The first line with a number wins, and the scan stops once each name has one.
        if (!value) {
            value = leadingNumber(line.sliced(colon + 1));
            left -= value ? 1 : 0;
        }
    }
}

std::optional<CpuTimes> parseCpuLine(QByteArrayView procStat) {
    // The blank tells the aggregate line from "cpu0".
    if (!procStat.startsWith("cpu "))
        return std::nullopt;
    qsizetype end = procStat.indexOf('\n');
    if (end < 0)
        end = procStat.size();
    QByteArrayView rest = procStat.sliced(4, end - 4);
    // user nice system idle iowait irq softirq steal; guest time is already in user.
    std::array<std::uint64_t, 8> f{};
    std::size_t n = 0;
    while (n < f.size()) {
        const auto v = leadingNumber(rest);
        if (!v)
            break;
        f[n++] = *v;
        while (!rest.isEmpty() && rest[0] == ' ')
            rest = rest.sliced(1);
        while (!rest.isEmpty() && rest[0] >= '0' && rest[0] <= '9')
            rest = rest.sliced(1);
    }
    // Idle is the fourth field and has to be there; later ones that are missing count as 0.
    if (n < 4)
        return std::nullopt;
    CpuTimes t;
    for (std::size_t i = 0; i < n; ++i)
        t.total += f[i];
    // Waiting for a disk counts as idle: "cpu 10 0 5 80 5" gives a total of 100 and 15 busy.
    t.busy = t.total - f[3] - f[4];
    return t;
}

} // namespace platform
