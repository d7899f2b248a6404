#include "monitor/monitorwindow.h"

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

void MonitorWindow::monitorTick() {
    // Events let through below may fire the timer again; that tick is dropped, not nested.
    if (ticking_)
        return;
    const TickGuard guard(ticking_);
    tellSetAsideSettings();
    const bool reminderFirst = !variant_.isBar;

    if (saverPending_)
        runPendingSaver();
    if (reminderFirst && settings_.remindMinutes != 0)
        checkReminders(settings_.remindMinutes);

    const QDateTime now = platform_.clock.now();
    if (stopwatch_.running()) {
        showStopwatch();
        if (!stopwatch_.countTick(settings_.updateMs))
            return;
    } else {
        figures[Time]->setCaption(
            timeText_.format(now, settings_.clock24 ? u"HH:MM" : u"h:mm A/P"));
    }
    figures[Date]->setCaption(
        dateText_.format(now, settings_.dayFirst ? u"dd/mm/yy" : u"mm/dd/yy"));
    if (hasTitleBar())
        setCaption(QStringLiteral("Pelmo"));
    if (!reminderFirst && settings_.remindMinutes != 0)
        checkReminders(settings_.remindMinutes);

    const auto processes = probes::countProcesses(platform_.processes);
    if (!processes)
        return;
    if (*processes != processCount_) {
        processCount_ = *processes;
        figures[Tasks]->setCaption(QString::number(processCount_));
    }

    if (graph_.state().tickCount() != 0)
        updateGraph();
    if (yieldInTick_)
        letEventsRunUnpainted();
    showMemoryFigure();
    graph_.countTick();
    refreshDriveRow();
    graph_.wrapTickCount();
    paintTickChanges();
}

void MonitorWindow::firstTick() {
    // The window was just shown: a pass for pending events inside this tick would paint it
    // before the memory figure and the drive row are set, so the first frame would show
    // "Mem" and "FREE". It waits for the tick's end instead.
    yieldInTick_ = false;
    monitorTick();
    yieldInTick_ = true;
}

void MonitorWindow::letEventsRunUnpainted() {
    // The figures changed so far reach the screen with the rest of the tick's, in one flush
    // instead of two: the window's pending repaint waits out this pass, and the tick's end
    // paints it.
    QCoreApplication::removePostedEvents(this, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

void MonitorWindow::paintTickChanges() {
    // Painted here, not from a posted request: each post wakes the event loop once more (a
    // write, a poll and a read) for a repaint the tick can do at once.
    QCoreApplication::removePostedEvents(this, QEvent::UpdateRequest);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

void MonitorWindow::showStopwatch() {
    const auto bootSeconds = static_cast<std::int64_t>(platform_.clock.msSinceBoot() / 1000);
    figures[Time]->setCaption(stopwatchText(stopwatch_.elapsed(bootSeconds)));
}

void MonitorWindow::showMemoryFigure() {
    switch (settings_.memMode) {
    case 4:
    case 3: {
        const bool inUse = settings_.memMode == 4;
        const std::int64_t v = probes::readStatistic(platform_.counters,
                                                     inUse ? QStringLiteral("VMM\\cpgSwapfileInUse")
                                                           : QStringLiteral("VMM\\cpgSwapfile"));
        figures[Mem]->setCaption(QLatin1String(inUse ? "SU " : "SS ") +
                                 text::formatNumber(static_cast<double>(v) / kMiB, u"#####0.0M"));
        return;
    }
    case 2:
        if (const auto s = platform_.memory.status())
            figures[Mem]->setCaption(QStringLiteral("M ") +
                                     text::blankLed(static_cast<qint64>(s->memoryLoad)) +
                                     QStringLiteral(" %"));
        return;
    default:
        if (settings_.memMode > 4)
            return;
        if (const auto s = platform_.memory.status())
            figures[Mem]->setCaption(freeMemoryText(s->availPhys));
        return;
    }
}

} // namespace monitor
