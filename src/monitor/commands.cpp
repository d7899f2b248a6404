/*
 * Carries out the monitor window's commands, mostly by handing them on: session, screen saver and
 * clock commands go to actions_, and requests for other windows go to the hooks in windows_. The
 * stopwatch is handled here and writes to the Time figure when it starts and stops. Ending the
 * program goes through quitProgram, which the log-off button and the switch to the partner program
 * also use.
 */
#include "monitor/monitorwindow.h"

#include "probes/processwalk.h"
#include "text/datetimepattern.h"

#include <QCoreApplication>

namespace monitor {

void MonitorWindow::exitWindows(ExitCommand c) {
    const bool sent = actions_.exitWindows(c, settings_.warnExit);
    // The tower's log-off button ends the tower too; the session takes the rest.
    if (sent && c == ExitCommand::LogOffButton && !variant_.isBar)
        quitProgram();
}

void MonitorWindow::startScreenSaver() {
    actions_.startScreenSaver();
}

void MonitorWindow::deferScreenSaver() {
    saverPending_ = true;
    applyTickInterval();
}

// The flag is cleared and the tick interval reapplied first, so the pending state is already over
// when the saver starts.
void MonitorWindow::runPendingSaver() {
    saverPending_ = false;
    applyTickInterval();
    startScreenSaver();
}

void MonitorWindow::setTimeDialog() {
    actions_.setTimeDialog();
}

void MonitorWindow::setDateDialog() {
    actions_.setDateDialog();
}

void MonitorWindow::showWindowsRunTime() {
    actions_.showWindowsRunTime();
}

void MonitorWindow::toggleStopwatch() {
    if (!stopwatch_.running()) {
        figures[Time]->setCaption(QStringLiteral("0:00"));
        stopwatch_.start(platform_.clock.msSinceBoot() / 1000);
        applyTickInterval();
        return;
    }
    stopwatch_.stop();
    applyTickInterval();
    // Stopping puts the time of day back at once, without waiting for a tick.
    figures[Time]->setCaption(text::formatDateTime(platform_.clock.now(), u"h:mm A/P"));
}

void MonitorWindow::showRunningProcesses() {
    if (const auto m = probes::runningProcessesMessage(platform_.processes))
        platform_.dialogs.messageBox(m->text, platform::mb::Style::OkOnly, m->title);
}

void MonitorWindow::quitProgram() {
    tickTimer.setInterval(0);
    tray_.hide();
    // This asks the event loop to end and then returns, so code after a quitProgram call still
    // runs.
    QCoreApplication::quit();
}

void MonitorWindow::switchProgram() {
    // Whether or not the other program starts, this one ends.
    platform_.system.startProgram(variant_.partnerBinary);
    quitProgram();
}

namespace {

template <typename Hook, typename... Args> void open(const Hook& hook, Args&&... args) {
    // A hook that is not set turns its command into a no-op.
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

void MonitorWindow::showElementPopup(Element* element) {
    open(windows_.elementPopup, element);
}

void MonitorWindow::showOptionsWindow() {
    open(windows_.options);
}

void MonitorWindow::showFeaturesWindow() {
    open(windows_.features);
}

void MonitorWindow::showInfoWindow() {
    open(windows_.info);
}

void MonitorWindow::showSaveSettingsWindow() {
    open(windows_.saveSettings);
}

void MonitorWindow::showDriveReport(const QString& root) {
    open(windows_.driveReport, root);
}

void MonitorWindow::openFileOrProgram(int slot) {
    open(windows_.openFile, slot);
}

void MonitorWindow::hangUpDialUp() {
    open(windows_.hangUp);
}

} // namespace monitor
