#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The whole of a small kernel file in one read; nullopt when it cannot be opened.
std::optional<QByteArray> readProcFile(const QString& path);

// Whether an open file or folder lives on procfs, whose texts are made afresh at each read.
bool onProcfs(int fd);

// A kernel file read every tick. On procfs it stays open and is read again from its start,
// which the kernel answers with fresh text, so a tick spends no path lookup on it; any other
// file (a test's fixture, which may be replaced) is opened for each read.
class KeptProcFile {
  public:
    explicit KeptProcFile(QString path) : path_(std::move(path)) {}
    ~KeptProcFile();
    KeptProcFile(const KeptProcFile&) = delete;
    KeptProcFile& operator=(const KeptProcFile&) = delete;

    std::optional<QByteArray> read();

  private:
    QString path_;
    int fd_ = -1;
};

// The number after "Name:" in /proc/meminfo-style text, in the unit written (kB);
// nullopt when the line is missing or holds no number.
std::optional<std::uint64_t> meminfoValue(QByteArrayView text, QByteArrayView name);

// The same for several names, in one pass over the text: it is read every tick.
void meminfoValues(QByteArrayView text, std::span<const QByteArrayView> names,
                   std::span<std::optional<std::uint64_t>> values);

// The leading unsigned decimal number of a text (blanks skipped); nullopt without one.
std::optional<std::uint64_t> leadingNumber(QByteArrayView text);

// Jiffies of the aggregate "cpu" line of /proc/stat.
struct CpuTimes {
    std::uint64_t busy = 0;
    std::uint64_t total = 0;
};
std::optional<CpuTimes> parseCpuLine(QByteArrayView procStat);

// Counter and key names match without regard to case, as the logic spells them freely.
inline bool sameName(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace platform
