/*
 * Answers named counters from /proc and /sys. read() matches the name and hands it to the CPU,
 * thread, memory or dial-up method, and freeResources() turns thread and file handle counts into
 * free percentages. An unknown name gives nullopt. Only the CPU figure depends on earlier calls:
 * cpuBase_ and lastCpu_ carry the previous sample and result, while the other figures are worked
 * out from a new reading each time.
 */
#include "linux/linuxcounters.h"

#include <QDir>
#include <algorithm>

namespace platform {

namespace {

std::optional<std::uint64_t> numberFile(const QString& path) {
    const auto text = readProcFile(path);
    return text ? leadingNumber(*text) : std::nullopt;
}

// The free part of a limit in whole percent, rounded down.
std::optional<int> freeShare(std::uint64_t used, std::uint64_t limit) {
    if (limit == 0)
        return std::nullopt;
    // Usage above the limit would make the unsigned subtraction below wrap, so it counts as full:
    // 1200 of 1000 gives 0, while 300 of 1000 gives 70.
    used = std::min(used, limit);
    // Limits reach 2^63 (file handles), so the share is taken in long double.
    return static_cast<int>(100.0L * static_cast<long double>(limit - used) /
                            static_cast<long double>(limit));
}

bool linkIsUp(const QString& dir) {
    const auto state = readProcFile(dir + QLatin1String("/operstate"));
    if (!state)
        return false;
    if (state->startsWith("up"))
        return true;
    // Point-to-point links often report "unknown" while up; then the interface flags decide.
    if (!state->startsWith("unknown"))
        return false;
    const auto flags = readProcFile(dir + QLatin1String("/flags"));
    // The flags are hexadecimal text and bit 0 is IFF_UP: 0x1091 has it set, 0x1090 does not. An
    // unreadable file counts as down.
    return flags && (flags->trimmed().toULongLong(nullptr, 16) & 1U) != 0;
}

} // namespace

QStringList upDialLinks(const QString& sysRoot) {
    const QString netRoot = sysRoot + QLatin1String("/class/net");
    const QStringList names =
        QDir(netRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    QStringList up;
    for (const QString& name : names) {
        if ((name.startsWith(QLatin1String("ppp")) || name.startsWith(QLatin1String("wwan"))) &&
            linkIsUp(netRoot + QLatin1Char('/') + name))
            up.append(name);
    }
    return up;
}

std::optional<DialLink> findDialLink(const QString& sysRoot) {
    // Name order decides which link is used when several are up: ppp0 comes before wwan0.
    const QStringList up = upDialLinks(sysRoot);
    if (up.isEmpty())
        return std::nullopt;
    const QString dir = sysRoot + QLatin1String("/class/net/") + up.front();
    DialLink link{up.front()};
    link.rxBytes = numberFile(dir + QLatin1String("/statistics/rx_bytes")).value_or(0);
    link.txBytes = numberFile(dir + QLatin1String("/statistics/tx_bytes")).value_or(0);
    // The kernel gives the speed in megabits per second, so 100 becomes 100000000. A link without
    // a readable speed keeps 0.
    link.bitsPerSecond = numberFile(dir + QLatin1String("/speed")).value_or(0) * 1000000U;
    return link;
}

LinuxCounters::LinuxCounters(QString procRoot, QString sysRoot)
    : procRoot_(std::move(procRoot)), sysRoot_(std::move(sysRoot)),
      stat_(procRoot_ + QLatin1String("/stat")) {}

void LinuxCounters::restartCpuPeriod() {
    // With no base, cpuUsage() stores the present sample as the new one and sets lastCpu_ to 0.
    // The next read then covers only the time since this call.
    cpuBase_.reset();
    (void)cpuUsage();
}

std::optional<std::int64_t> LinuxCounters::read(const QString& counter) {
    if (sameName(counter, "KERNEL\\CPUUsage"))
        return cpuUsage();
    if (sameName(counter, "KERNEL\\Threads"))
        return threads();
    if (counter.startsWith(QLatin1String("VMM\\"), Qt::CaseInsensitive))
        return memoryFigure(counter);
    if (counter.startsWith(QLatin1String("Dial-Up Adapter\\"), Qt::CaseInsensitive))
        return dialFigure(counter);
    return std::nullopt;
}

// The busy share of the time since the previous successful sample, in whole percent. Each such
// call moves the base, so all callers share one period, and reading twice in a row makes the
// second period very short.
std::optional<std::int64_t> LinuxCounters::cpuUsage() {
    const auto text = stat_.read();
    const auto now = text ? parseCpuLine(*text) : std::nullopt;
    if (!now)
        return std::nullopt;
    const std::optional<CpuTimes> base = cpuBase_;
    // The base moves before the checks below, so a sample that went backwards still becomes the
    // start of the next period while the last good figure is returned.
    cpuBase_ = now;
    if (!base)
        return lastCpu_ = 0;
    // Counters that went backwards (after a suspend, or a wrap) only start a new period.
    if (now->total < base->total || now->busy < base->busy || now->total == base->total)
        return lastCpu_;
    // Equal totals have already returned, so this is above zero and can be divided by.
    const std::uint64_t total = now->total - base->total;
    const std::uint64_t busy = std::min(now->busy - base->busy, total);
    // Adding half the total rounds to the nearest percent: 50 busy of 400 is (5000 + 200) / 400 =
    // 13.
    lastCpu_ = static_cast<std::int64_t>((busy * 100 + total / 2) / total);
    return lastCpu_;
}

std::optional<std::int64_t> LinuxCounters::threads() {
    // The fourth field of loadavg is "running/total" scheduling entities: the system's threads.
    const auto text = readProcFile(procRoot_ + QLatin1String("/loadavg"));
    if (!text)
        return std::nullopt;
    const qsizetype slash = text->indexOf('/');
    if (slash < 0)
        return std::nullopt;
    // For "0.20 0.18 0.12 1/80 11206" the number after the slash is 80.
    const auto n = leadingNumber(QByteArrayView(*text).sliced(slash + 1));
    return n ? std::optional<std::int64_t>(static_cast<std::int64_t>(*n)) : std::nullopt;
}

std::optional<std::int64_t> LinuxCounters::memoryFigure(const QString& counter) {
    const auto text = readProcFile(procRoot_ + QLatin1String("/meminfo"));
    if (!text)
        return std::nullopt;
    const auto kb = [&](const char* name) { return meminfoValue(*text, name); };
    // The meminfo figures are in units of 1024 bytes; the counters are answered in bytes.
    const auto bytes = [](std::uint64_t k) { return static_cast<std::int64_t>(k * 1024); };
    if (sameName(counter, "VMM\\cpgSwapfile")) {
        const auto total = kb("SwapTotal");
        return total ? std::optional(bytes(*total)) : std::nullopt;
    }
    if (sameName(counter, "VMM\\cpgSwapfileInUse")) {
        const auto total = kb("SwapTotal");
        const auto free = kb("SwapFree");
        if (!total || !free)
            return std::nullopt;
        // The two swap lines are separate figures, so free is capped at the total to keep the
        // subtraction from wrapping.
        return bytes(*total - std::min(*free, *total));
    }
    // The page cache stands for the disk cache: it may shrink to nothing and grow to all of
    // memory, so its middle is half of memory.
    const auto memTotal = kb("MemTotal");
    if (!memTotal || *memTotal == 0)
        return std::nullopt;
    if (sameName(counter, "VMM\\cpgDiskcache")) {
        const auto cached = kb("Cached");
        const auto buffers = kb("Buffers");
        if (!cached)
            return std::nullopt;
        // Only Cached is required; missing Buffers count as 0. With 1000 and 200 the answer is
        // 1200 * 1024 = 1228800.
        return bytes(*cached + buffers.value_or(0));
    }
    if (sameName(counter, "VMM\\cpgDiskcacheMin"))
        return 0;
    if (sameName(counter, "VMM\\cpgDiskcacheMac"))
        return bytes(*memTotal);
    if (sameName(counter, "VMM\\cpgDiskcacheMid"))
        return bytes(*memTotal / 2);
    return std::nullopt;
}

std::optional<std::int64_t> LinuxCounters::dialFigure(const QString& counter) {
    // The link is looked up again at every read, so successive figures may come from different
    // interfaces when one goes down or another comes up.
    const auto link = findDialLink(sysRoot_);
    if (!link)
        return std::nullopt;
    if (sameName(counter, "Dial-Up Adapter\\ConnectSpeed"))
        return static_cast<std::int64_t>(link->bitsPerSecond);
    if (sameName(counter, "Dial-Up Adapter\\BytesRecvd"))
        return static_cast<std::int64_t>(link->rxBytes);
    if (sameName(counter, "Dial-Up Adapter\\BytesXmit"))
        return static_cast<std::int64_t>(link->txBytes);
    return std::nullopt;
}

std::optional<int> LinuxCounters::freeResources(int selector) {
    switch (selector) {
    case 0: {
        // Selector 0 reports the scarcer of the two: 70 and 95 give 70. If only one is known it
        // stands alone, and if neither is, the result is nullopt.
        const auto tasks = freeTaskSlots();
        const auto files = freeFileHandles();
        if (!tasks || !files)
            return tasks ? tasks : files;
        return std::min(*tasks, *files);
    }
    case 1:
        return freeFileHandles();
    case 2:
        return freeTaskSlots();
    default:
        return std::nullopt;
    }
}

std::optional<int> LinuxCounters::freeTaskSlots() {
    const auto used = threads();
    const auto threadsMax = numberFile(procRoot_ + QLatin1String("/sys/kernel/threads-max"));
    const auto pidMax = numberFile(procRoot_ + QLatin1String("/sys/kernel/pid_max"));
    if (!used || (!threadsMax && !pidMax))
        return std::nullopt;
    // Whichever limit is lower is reached first. A missing one becomes the largest value so that
    // it cannot win, and the check above ensures that one is real. With 500 threads, threads-max
    // 63000 and pid_max 32768, the limit is 32768 and 98 percent is free.
    const std::uint64_t limit =
        std::min(threadsMax.value_or(UINT64_MAX), pidMax.value_or(UINT64_MAX));
    return freeShare(static_cast<std::uint64_t>(*used), limit);
}

std::optional<int> LinuxCounters::freeFileHandles() {
    // file-nr: allocated handles, unused allocated handles (always 0 now), maximum.
    const auto text = readProcFile(procRoot_ + QLatin1String("/sys/fs/file-nr"));
    if (!text)
        return std::nullopt;
    // The fields are separated by tabs, which simplified() turns into single spaces for the split.
    // "1000 0 4000" gives 75 percent free.
    const QList<QByteArray> f = text->simplified().split(' ');
    if (f.size() < 3)
        return std::nullopt;
    const auto allocated = leadingNumber(f[0]);
    const auto max = leadingNumber(f[2]);
    if (!allocated || !max)
        return std::nullopt;
    return freeShare(*allocated, *max);
}

} // namespace platform
