#include "monitor/monitorwindow.h"

#include "reminders/reminderswindow.h"

#include <QCursor>
#include <QEvent>
#include <QFileInfo>

namespace monitor {

QAction* MonitorWindow::trayItem(const char* name) const {
    return trayMenu_.findChild<QAction*>(QLatin1String(name));
}

void MonitorWindow::wireTrayMenu() {
    const auto on = [this](const char* name, std::function<void()> command) {
        connect(trayItem(name), &QAction::triggered, this, std::move(command));
    };
    on("show", [this] { showWindowNow(); });
    on("quit", [this] { quitProgram(); });
    on("moreInfo", [this] { showInfoWindow(); });
    on("options", [this] { showOptionsWindow(); });
    on("reminders",
       [this] { remindWindow().showDueReminders(reminders::RemindersWindow::Asker::User); });
    on("features", [this] { showFeaturesWindow(); });
    on("openFile", [this] { openFileOrProgram(99); });
    on("disconnect", [this] { hangUpDialUp(); });
    on("logOff", [this] { exitWindows(ExitCommand::LogOffTray); });
    on("restart", [this] { exitWindows(ExitCommand::RestartTray); });
    on("shutDown", [this] { exitWindows(ExitCommand::ShutDown); });
    on("screenSaver", [this] { startScreenSaver(); });
}

void MonitorWindow::addTrayIcon() {
    show();
    repaint();
    if (trayIcon == nullptr) {
        trayIcon = new QSystemTrayIcon(this);
        connect(trayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason r) {
                    if (r == QSystemTrayIcon::Trigger)
                        trayCallback(TrayLeftClick);
                    else if (r == QSystemTrayIcon::Context)
                        trayCallback(TrayRightClick);
                });
    }
    trayRecord_.icon = windowIcon();
    modifyTrayIcon();
    trayIcon->show();
}

void MonitorWindow::removeTrayIcon() {
    if (trayIcon != nullptr)
        trayIcon->hide();
}

bool MonitorWindow::trayShown() const {
    return trayIcon != nullptr && trayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void MonitorWindow::trayCallback(int message) {
    const bool connected = checkDialUp() == 1;
    if (message != TrayLeftClick && message != TrayRightClick)
        return;
    trayItem("disconnect")->setVisible(connected);
    trayItem("disconnectSeparator")->setVisible(connected);
    if (message == TrayLeftClick)
        showWindowNow();
    else
        activateWindow();
    trayMenu_.popup(QCursor::pos());
}

void MonitorWindow::showWindowNow() {
    if (!isVisible())
        setVisible(true);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    show();
}

void MonitorWindow::hideWindow() {
    // Without a tray host a hidden window could never be brought back: it is minimised
    // instead, as a normal window the task bar lists, until it is restored.
    if (trayShown()) {
        hide();
        return;
    }
    minimisedForLack_ = true;
    applyWindowFlags();
    showMinimized();
}

void MonitorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && minimisedForLack_ && !isMinimized()) {
        minimisedForLack_ = false;
        applyWindowFlags();
    }
    QWidget::changeEvent(event);
}

void MonitorWindow::loadIconFiles() {
    const QString folder = platform_.system.programFolder() + QLatin1Char('/');
    const auto load = [&folder](const char* name, QIcon& place) {
        const QString path = folder + QLatin1String(name);
        if (!QFileInfo::exists(path))
            return false;
        place = QIcon(path);
        return true;
    };
    load("pelmonn.ico", dialPictures_.quiet);
    load("pelmor.ico", dialPictures_.receiving);
    load("pelmos.ico", dialPictures_.sending);
    load("pelmosr.ico", dialPictures_.both);
    QIcon programIcon;
    if (!load("pelmo.ico", programIcon))
        return;
    setWindowIcon(programIcon);
    useWindowIconInTray();
}

void MonitorWindow::useWindowIconInTray() {
    trayRecord_.icon = windowIcon();
    modifyTrayIcon();
}

} // namespace monitor
