#include "monitor/form1.h"

#include "probes/processwalk.h"
#include "probes/statistics.h"
#include "text/datetimepattern.h"
#include "text/numberpattern.h"
#include "text/numbertext.h"

#include <QCoreApplication>
#include <cmath>

namespace monitor {

namespace {

constexpr double kMiB = 1048576.0;

// Ends one tick however it leaves, so the next timer event may start another.
class TickGuard {
  public:
    explicit TickGuard(bool& running) : running_(running) { running_ = true; }
    ~TickGuard() { running_ = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;

  private:
    bool& running_;
};

} // namespace

QString stopwatchText(std::int64_t seconds) {
    if (seconds >= 60) {
        const std::int64_t minutes = seconds / 60; // whole minutes only
        return text::formatNumber(static_cast<double>(minutes), u"##0") + QLatin1Char(':') +
               text::formatNumber(static_cast<double>(seconds % 60), u"0#");
    }
    return QStringLiteral("0:") + text::formatNumber(static_cast<double>(seconds), u"0#");
}

QString freeMemoryText(std::uint64_t bytes) {
    if (bytes == 0)
        return QStringLiteral("M 0K");
    if (bytes < 1024)
        return text::formatNumber(static_cast<double>(bytes), u"####B");
    const std::uint64_t kilobytes = bytes / 1024; // the fraction is dropped, not rounded
    return text::formatNumber(static_cast<double>(kilobytes), u"####K");
}

void Form1::monitorTick() {
    // Events let through below may fire the timer again; that tick is dropped, not nested.
    if (ticking_)
        return;
    const TickGuard guard(ticking_);
    const bool reminderFirst = !variant_.isBar;

    if (saverPending != 0)
        runPendingSaver();
    if (reminderFirst && remindInterval != 0)
        checkremindtime(remindInterval);

    const QDateTime now = platform_.clock.now();
    if (stopwatchOn == 1) {
        showStopwatch();
        stopwatchTicks = static_cast<std::int8_t>(std::min(stopwatchTicks + 1, 127));
        if (text::readNumber(Timer1.tag) > stopwatchTicks)
            return;
        stopwatchTicks = 0;
    } else {
        it[0]->setCaption(
            text::formatDateTime(now, Label1->tag.isEmpty() ? u"h:mm A/P" : u"HH:MM"));
    }
    it[1]->setCaption(text::formatDateTime(now, Drive1.tag.isEmpty() ? u"mm/dd/yy" : u"dd/mm/yy"));
    if (!caption_.isEmpty())
        setCaption(QStringLiteral("Pelmo"));
    if (!reminderFirst && remindInterval != 0)
        checkremindtime(remindInterval);

    const auto processes = probes::countProcesses(platform_.processes);
    if (!processes)
        return;
    if (text::readNumber(it[3]->caption()) != *processes)
        it[3]->setCaption(QString::number(*processes));

    if (tickCount != 0)
        updateGraph();
    QCoreApplication::processEvents();
    showMemoryFigure();
    ++tickCount;
    refreshDriveRow();
    if (tickCount > 10)
        tickCount = 1;
    QCoreApplication::processEvents();
}

void Form1::showStopwatch() {
    const std::int64_t elapsed =
        static_cast<std::int64_t>(platform_.clock.msSinceBoot() / 1000) - stopwatchStart;
    it[0]->setCaption(stopwatchText(elapsed));
}

void Form1::showMemoryFigure() {
    switch (memMode) {
    case 4:
    case 3: {
        const bool inUse = memMode == 4;
        const std::int64_t v = probes::readStatistic(platform_.counters,
                                                     inUse ? QStringLiteral("VMM\\cpgSwapfileInUse")
                                                           : QStringLiteral("VMM\\cpgSwapfile"));
        it[2]->setCaption(QLatin1String(inUse ? "SU " : "SS ") +
                          text::formatNumber(static_cast<double>(v) / kMiB, u"#####0.0M"));
        return;
    }
    case 2:
        if (const auto s = platform_.memory.status())
            it[2]->setCaption(QStringLiteral("M ") +
                              text::blankLed(static_cast<qint64>(s->memoryLoad)) +
                              QStringLiteral(" %"));
        return;
    default:
        if (memMode > 4)
            return;
        if (const auto s = platform_.memory.status())
            it[2]->setCaption(freeMemoryText(s->availPhys));
        return;
    }
}

} // namespace monitor
