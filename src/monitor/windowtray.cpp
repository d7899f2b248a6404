#include "monitor/monitorwindow.h"

#include "reminders/reminderswindow.h"

#include <QEvent>

namespace monitor {

void MonitorWindow::wireTrayMenu() {
    // However the menu opens, by our left click or by the tray host's right click, it asks
    // for the connection first.
    connect(&tray_.menu(), &QMenu::aboutToShow, this,
            [this] { tray_.showDialUpItems(checkDialUp() == 1); });
}

void MonitorWindow::addTrayIcon() {
    show();
    repaint();
    tray_.show(windowIcon(), [this](int message) { trayCallback(message); });
}

// The connection is checked on every notification: a click's check comes as the menu opens.
void MonitorWindow::trayCallback(int message) {
    if (message == TrayLeftClick) {
        showWindowNow();
        tray_.popUpMenu();
    } else if (message == TrayRightClick) {
        activateWindow(); // the host opens the menu it holds
    } else {
        checkDialUp();
    }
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
    if (tray_.shown()) {
        hide();
        return;
    }
    minimisedForLack_ = true;
    applyWindowFlags();
    showMinimized();
}

void MonitorWindow::changeEvent(QEvent* event) {
    // Minimising raises this event too; isMinimized() keeps the mark until the window is restored.
    // The mark is cleared before the flags are applied, so a further state change finds nothing to
    // do.
    if (event->type() == QEvent::WindowStateChange && minimisedForLack_ && !isMinimized()) {
        minimisedForLack_ = false;
        applyWindowFlags();
    }
    QWidget::changeEvent(event);
}

void MonitorWindow::loadIconFiles() {
    const std::optional<QIcon> programIcon =
        tray_.loadPictureFiles(platform_.system.programFolder());
    // Must precede the tray update, which reads windowIcon().
    setWindowIcon(programIcon ? *programIcon : QIcon(QStringLiteral(":/icons/pelmo.ico")));
    useWindowIconInTray();
}

void MonitorWindow::useWindowIconInTray() {
    tray_.showPicture(windowIcon());
}

void MonitorWindow::loadDialIcons() {
    if (settings_.trayShowsDialUp)
        tray_.useActivityPictures();
}

} // namespace monitor
