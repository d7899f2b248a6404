/*
 * Turns a command from a button, click or tray item into the window method that carries it out.
 * run() handles the commands that need the pressed element or its slot in a switch and looks the
 * others up in a table of functions. The methods below it mostly pass the work on: session and
 * clock actions to actions_, further windows to the hooks in windows_. The stopwatch and the
 * deferred screen saver also keep state here and apply the tick interval again after each change
 * to it.
 */
#include "monitor/monitorwindow.h"

#include "probes/processwalk.h"
#include "reminders/reminderswindow.h"
#include "text/datetimepattern.h"

#include <QCoreApplication>
#include <utility>

namespace monitor {

void MonitorWindow::run(Command command, Element* pressed, std::optional<int> slot) {
    switch (command) {
    // These three need the element or the slot, which the table's functions are not given, so each
    // returns before the lookup.
    case Command::Popup:
        showElementPopup(pressed);
        return;
    case Command::DriveReport:
        // An element without a drive slot has no drive to report on, so the command does nothing.
        if (slot)
            showDriveReport(driveRoot(*slot));
        return;
    case Command::OpenFile:
        openFileOrProgram(slot);
        return;
    default:
        break;
    }
    using Runs = void (*)(MonitorWindow&);
    // Lambdas without captures convert to plain function pointers, so the table can be constexpr
    // and is built once for all calls. The window comes in as the argument.
    static constexpr std::pair<Command, Runs> kRuns[] = {
        {Command::RunTime, [](MonitorWindow& w) { w.showWindowsRunTime(); }},
        {Command::HideWindow, [](MonitorWindow& w) { w.hideWindow(); }},
        {Command::ShowWindow, [](MonitorWindow& w) { w.showWindowNow(); }},
        {Command::NextMemoryFigure, [](MonitorWindow& w) { w.nextMemoryFigure(); }},
        {Command::RunningProcesses, [](MonitorWindow& w) { w.showRunningProcesses(); }},
        {Command::NextGraphSource, [](MonitorWindow& w) { w.nextGraphSource(); }},
        {Command::ToggleOnTop, [](MonitorWindow& w) { w.toggleStayOnTop(); }},
        {Command::ShutDown, [](MonitorWindow& w) { w.exitWindows(ExitCommand::ShutDown); }},
        {Command::ForcedShutDown,
         [](MonitorWindow& w) { w.exitWindows(ExitCommand::ForcedShutDown); }},
        {Command::Restart, [](MonitorWindow& w) { w.exitWindows(ExitCommand::RestartButton); }},
        {Command::LogOff, [](MonitorWindow& w) { w.exitWindows(ExitCommand::LogOffButton); }},
        {Command::RestartFromTray,
         [](MonitorWindow& w) { w.exitWindows(ExitCommand::RestartTray); }},
        {Command::RestartFromFeatures,
         [](MonitorWindow& w) { w.exitWindows(ExitCommand::RestartFeatures); }},
        {Command::LogOffFromTray, [](MonitorWindow& w) { w.exitWindows(ExitCommand::LogOffTray); }},
        {Command::Reminders,
         [](MonitorWindow& w) {
             w.remindWindow().showDueReminders(reminders::RemindersWindow::Asker::User);
         }},
        {Command::Quit, [](MonitorWindow& w) { w.quitProgram(); }},
        {Command::SwitchProgram, [](MonitorWindow& w) { w.switchProgram(); }},
        {Command::NextInterval, [](MonitorWindow& w) { w.nextUpdateInterval(); }},
        {Command::Options, [](MonitorWindow& w) { w.showOptionsWindow(); }},
        {Command::Features, [](MonitorWindow& w) { w.showFeaturesWindow(); }},
        {Command::Info, [](MonitorWindow& w) { w.showInfoWindow(); }},
        {Command::SaveSettings, [](MonitorWindow& w) { w.showSaveSettingsWindow(); }},
        {Command::DeferScreenSaver, [](MonitorWindow& w) { w.deferScreenSaver(); }},
        {Command::ScreenSaver, [](MonitorWindow& w) { w.startScreenSaver(); }},
        {Command::HangUp, [](MonitorWindow& w) { w.hangUpDialUp(); }},
        {Command::SetTime, [](MonitorWindow& w) { w.setTimeDialog(); }},
        {Command::SetDate, [](MonitorWindow& w) { w.setDateDialog(); }},
        {Command::ToggleStopwatch, [](MonitorWindow& w) { w.toggleStopwatch(); }},
    };
    // A command found neither in the switch nor in the table ends here without effect, as None
    // does. A new command therefore needs an entry in one of them, or pressing its element
    // silently does nothing.
    for (const auto& [c, runs] : kRuns) {
        if (c == command) {
            runs(*this);
            return;
        }
    }
}

void MonitorWindow::exitWindows(ExitCommand c) {
    // When the request was not sent, the program stays open. The tray's log-off is a command of
    // its own and does not quit here, even when sent.
    const bool sent = actions_.exitWindows(c, settings_.warnExit);
    // The tower's log-off button ends the tower too; the session takes the rest.
    if (sent && c == ExitCommand::LogOffButton && !variant_.isBar)
        quitProgram();
}

void MonitorWindow::startScreenSaver() {
    actions_.startScreenSaver();
}

void MonitorWindow::deferScreenSaver() {
    // Only notes the request; runPendingSaver() starts the saver later. The flag is set before the
    // interval is applied, and cleared in the same order there.
    saverPending_ = true;
    applyTickInterval();
}

void MonitorWindow::runPendingSaver() {
    // Cleared before the saver starts, so one deferred request starts it once.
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
    // One command both starts and stops the stopwatch, told apart by whether it runs. Each branch
    // changes the time field's caption itself, so the press shows without waiting for a tick.
    if (!stopwatch_.running()) {
        figures[Time]->setCaption(QStringLiteral("0:00"));
        // Started from seconds since boot, not from the time of day, which can be set while the
        // stopwatch runs.
        stopwatch_.start(platform_.clock.msSinceBoot() / 1000);
        applyTickInterval();
        return;
    }
    stopwatch_.stop();
    applyTickInterval();
    // Puts the time of day back in the field the stopwatch had taken over.
    figures[Time]->setCaption(text::formatDateTime(platform_.clock.now(), u"h:mm A/P"));
}

void MonitorWindow::showRunningProcesses() {
    // Without a message from the process walk, no box is shown.
    if (const auto m = probes::runningProcessesMessage(platform_.processes))
        platform_.dialogs.messageBox(m->text, platform::mb::Style::OkOnly, m->title);
}

void MonitorWindow::quitProgram() {
    tickTimer.setInterval(0);
    tray_.hide();
    // quit() returns to its caller; the program ends once control is back in the event loop, so
    // code after a call of quitProgram() still runs.
    QCoreApplication::quit();
}

void MonitorWindow::switchProgram() {
    // Whether or not the other program starts, this one ends.
    platform_.system.startProgram(variant_.partnerBinary);
    quitProgram();
}

namespace {

// Calls a hook only if it is set, so a window that was not hooked up makes its command do nothing.
// Arguments are forwarded as they came.
template <typename Hook, typename... Args> void open(const Hook& hook, Args&&... args) {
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

void MonitorWindow::openFileOrProgram(std::optional<int> slot) {
    // The slot is passed on even when empty, unlike the drive report's, so the hook has to handle
    // a press without one.
    open(windows_.openFile, slot);
}

void MonitorWindow::hangUpDialUp() {
    open(windows_.hangUp);
}

} // namespace monitor
