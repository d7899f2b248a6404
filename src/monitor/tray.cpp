#include "monitor/form1.h"

#include "reminders/formremind.h"

#include <QCursor>
#include <QEvent>
#include <QFileInfo>

namespace monitor {

QAction* Form1::trayItem(const char* name) const {
    return mTray.findChild<QAction*>(QLatin1String(name));
}

void Form1::wireTrayMenu() {
    const auto on = [this](const char* name, std::function<void()> command) {
        connect(trayItem(name), &QAction::triggered, this, std::move(command));
    };
    on("mShow", [this] { showWindowNow(); });
    on("mquitpelmo", [this] { quitProgram(); });
    on("mMoreInfo", [this] { showInfoWindow(); });
    on("mOptions", [this] { showOptionsWindow(); });
    on("mReminders", [this] { remindWindow().dooldreminder(QStringLiteral("stay")); });
    on("mQuickAccess", [this] { showFeaturesWindow(); });
    on("mFile", [this] { opfile(99); });
    on("mDisconnect", [this] { hangUpDialUp(); });
    on("mLog", [this] { exitWindows(ExitCommand::LogOffTray); });
    on("mRestart", [this] { exitWindows(ExitCommand::RestartTray); });
    on("mShutDown", [this] { exitWindows(ExitCommand::ShutDown); });
    on("mScreenSaver", [this] { startScreenSaver(); });
}

void Form1::addTrayIcon() {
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

void Form1::removeTrayIcon() {
    if (trayIcon != nullptr)
        trayIcon->hide();
}

bool Form1::trayShown() const {
    return trayIcon != nullptr && trayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void Form1::trayCallback(int message) {
    const bool connected = checkDialUp() == 1;
    if (message != TrayLeftClick && message != TrayRightClick)
        return;
    trayItem("mDisconnect")->setVisible(connected);
    trayItem("mBlank1")->setVisible(connected);
    if (message == TrayLeftClick)
        showWindowNow();
    else
        activateWindow();
    mTray.popup(QCursor::pos());
}

void Form1::showWindowNow() {
    if (!isVisible())
        setVisible(true);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    show();
}

void Form1::hideWindow() {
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

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && minimisedForLack_ && !isMinimized()) {
        minimisedForLack_ = false;
        applyWindowFlags();
    }
    QWidget::changeEvent(event);
}

void Form1::loadIconFiles() {
    const QString folder = platform_.system.programFolder() + QLatin1Char('/');
    const auto load = [&folder](const char* name, QIcon& place) {
        const QString path = folder + QLatin1String(name);
        if (!QFileInfo::exists(path))
            return false;
        place = QIcon(path);
        return true;
    };
    load("pelmonn.ico", Command1.Picture);
    load("pelmor.ico", Command1.DisabledPicture);
    load("pelmos.ico", Command1.DownPicture);
    load("pelmosr.ico", Command1.DragIcon);
    QIcon programIcon;
    if (!load("pelmo.ico", programIcon))
        return;
    setWindowIcon(programIcon);
    useWindowIconInTray();
}

void Form1::useWindowIconInTray() {
    trayRecord_.icon = windowIcon();
    modifyTrayIcon();
}

} // namespace monitor
