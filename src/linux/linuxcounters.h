#pragma once

#include "linux/procfiles.h"
#include "platform/counters.h"

#include <optional>

namespace platform {

// The point-to-point link that stands for the dial-up adapter: the first ppp* or wwan*
// interface that is up.
struct DialLink {
    QString name;
    std::uint64_t rxBytes = 0;
    std::uint64_t txBytes = 0;
    std::uint64_t bitsPerSecond = 0; // 0 when the link does not say
};
std::optional<DialLink> findDialLink(const QString& sysRoot);
// The names of all the ppp* and wwan* interfaces that are up, in name order.
QStringList upDialLinks(const QString& sysRoot);

// Counters answered from /proc and /sys under the given roots.
class LinuxCounters : public Counters {
  public:
    explicit LinuxCounters(QString procRoot = QStringLiteral("/proc"),
                           QString sysRoot = QStringLiteral("/sys"));
    void restartCpuPeriod() override;
    std::optional<std::int64_t> read(const QString& counter) override;
    std::optional<int> freeResources(int selector) override;

  private:
    std::optional<std::int64_t> cpuUsage();
    std::optional<std::int64_t> threads();
    std::optional<std::int64_t> memoryFigure(const QString& counter);
    std::optional<std::int64_t> dialFigure(const QString& counter);
    std::optional<int> freeTaskSlots();
    std::optional<int> freeFileHandles();

    QString procRoot_;
    QString sysRoot_;
    KeptProcFile stat_;
    std::optional<CpuTimes> cpuBase_;
    std::int64_t lastCpu_ = 0;
};

} // namespace platform
