#include "monitor/form1.h"

#include "probes/processwalk.h"
#include "probes/statistics.h"
#include "text/datetimepattern.h"

#include <QCoreApplication>

namespace monitor {

void Form1::exitWindows(ExitCommand c) {
    const bool sent = actions_.exitWindows(c, warnExit_);
    // The tower's log-off button ends the tower too; the session takes the rest.
    if (sent && c == ExitCommand::LogOffButton && !variant_.isBar)
        quitProgram();
}

void Form1::startScreenSaver() {
    actions_.startScreenSaver();
}

void Form1::deferScreenSaver() {
    saverRestore_ = Timer1.interval();
    Timer1.setInterval(1000);
}

void Form1::runPendingSaver() {
    Timer1.setInterval(*saverRestore_);
    saverRestore_.reset();
    startScreenSaver();
}

void Form1::setTimeDialog() {
    actions_.setTimeDialog();
}

void Form1::setDateDialog() {
    actions_.setDateDialog();
}

void Form1::showWindowsRunTime() {
    actions_.showWindowsRunTime();
}

void Form1::toggleStopwatch() {
    if (!stopwatch_.running()) {
        it[Time]->setCaption(QStringLiteral("0:00"));
        stopwatch_.start(platform_.clock.msSinceBoot() / 1000, Timer1.interval() / 1000.0);
        Timer1.setInterval(1000);
        return;
    }
    Timer1.setInterval(stopwatch_.stop());
    it[Time]->setCaption(text::formatDateTime(platform_.clock.now(), u"h:mm A/P"));
}

void Form1::showRunningProcesses() {
    if (const auto m = probes::runningProcessesMessage(platform_.processes))
        platform_.dialogs.messageBox(m->text, platform::mb::Style::OkOnly, m->title);
}

void Form1::quitProgram() {
    Timer1.setInterval(0);
    probes::stopStatistics(platform_.counters);
    removeTrayIcon();
    QCoreApplication::quit();
}

void Form1::switchProgram() {
    // Whether or not the other program starts, this one ends.
    platform_.system.startProgram(variant_.partnerBinary);
    quitProgram();
}

namespace {

template <typename Hook, typename... Args> void open(const Hook& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

void Form1::showElementPopup(Element* element) {
    open(windows_.elementPopup, element);
}

void Form1::showOptionsWindow() {
    open(windows_.options);
}

void Form1::showFeaturesWindow() {
    open(windows_.features);
}

void Form1::showInfoWindow() {
    open(windows_.info);
}

void Form1::showSaveSettingsWindow() {
    open(windows_.saveSettings);
}

void Form1::showDriveReport(const QString& root) {
    open(windows_.driveReport, root);
}

void Form1::opfile(int slot) {
    open(windows_.openFile, slot);
}

void Form1::hangUpDialUp() {
    open(windows_.hangUp);
}

} // namespace monitor
