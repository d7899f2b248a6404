#include "monitor/monitorwindow.h"

#include "monitor/figuretext.h"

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

    tickTime_ = platform_.clock.now();
    if (!tickFigures(TickPhase::BeforeTitle))
        return;
    if (hasTitleBar())
        setCaption(QStringLiteral("Pelmo"));
    if (!reminderFirst && settings_.remindMinutes != 0)
        checkReminders(settings_.remindMinutes);
    if (!tickFigures(TickPhase::AfterTitle))
        return;

    if (graph_.state().tickCount() != 0)
        updateGraph();
    if (yieldInTick_)
        letEventsRunUnpainted();
    tickFigures(TickPhase::AfterGraph);
    graph_.countTick();
    refreshDriveRow();
    graph_.wrapTickCount();
    paintTickChanges();
}

bool MonitorWindow::tickFigures(TickPhase phase) {
    for (const FigureDef& d : kFigures) {
        if (d.phase == phase && !(this->*d.tick)())
            return false;
    }
    return true;
}

// While the stopwatch runs, the rest of the tick waits for its full refresh.
bool MonitorWindow::tickTime() {
    if (stopwatch_.running()) {
        showStopwatch();
        return stopwatch_.countTick(settings_.updateMs);
    }
    figures[Time]->setCaption(
        timeText_.format(tickTime_, settings_.clock24 ? u"HH:MM" : u"h:mm A/P"));
    return true;
}

bool MonitorWindow::tickDate() {
    figures[Date]->setCaption(
        dateText_.format(tickTime_, settings_.dayFirst ? u"dd/mm/yy" : u"mm/dd/yy"));
    return true;
}

// A tick that cannot count the processes goes no further.
bool MonitorWindow::tickProcesses() {
    const auto processes = probes::countProcesses(platform_.processes);
    if (!processes)
        return false;
    if (*processes != processCount_) {
        processCount_ = *processes;
        figures[Tasks]->setCaption(QString::number(processCount_));
    }
    return true;
}

bool MonitorWindow::tickMemory() {
    showMemoryFigure();
    return true;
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
    switch (settings_.memory) {
    case MemoryFigure::SwapInUse:
    case MemoryFigure::SwapSize: {
        const bool inUse = settings_.memory == MemoryFigure::SwapInUse;
        const std::int64_t v = probes::readStatistic(platform_.counters,
                                                     inUse ? QStringLiteral("VMM\\cpgSwapfileInUse")
                                                           : QStringLiteral("VMM\\cpgSwapfile"));
        figures[Mem]->setCaption(QLatin1String(inUse ? "SU " : "SS ") +
                                 text::formatNumber(static_cast<double>(v) / kMiB, u"#####0.0M"));
        return;
    }
    case MemoryFigure::UsedPercent:
        if (const auto s = platform_.memory.status())
            figures[Mem]->setCaption(QStringLiteral("M ") +
                                     text::blankLed(static_cast<qint64>(s->memoryLoad)) +
                                     QStringLiteral(" %"));
        return;
    case MemoryFigure::FreePhysical:
    default:
        if (settings_.memory > MemoryFigure::SwapInUse)
            return;
        if (const auto s = platform_.memory.status())
            figures[Mem]->setCaption(freeMemoryText(s->availPhys));
        return;
    }
}

} // namespace monitor
