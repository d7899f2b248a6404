#include "monitor/form1.h"

#include <QFileInfo>

namespace monitor {

void Form1::addTrayIcon() {}

void Form1::loadIconFiles() {
    const QString folder = platform_.system.programFolder() + QLatin1Char('/');
    const auto load = [&folder](const char* name, QIcon& place) {
        const QString path = folder + QLatin1String(name);
        if (!QFileInfo::exists(path))
            return false;
        place = QIcon(path);
        return true;
    };
    load("pelmonn.ico", command1Pictures.Picture);
    load("pelmor.ico", command1Pictures.DisabledPicture);
    load("pelmos.ico", command1Pictures.DownPicture);
    load("pelmosr.ico", command1Pictures.DragIcon);
    QIcon programIcon;
    if (!load("pelmo.ico", programIcon))
        return;
    setWindowIcon(programIcon);
    useWindowIconInTray();
}

void Form1::removeTrayIcon() {}

void Form1::useWindowIconInTray() {
    trayRecord.icon = windowIcon();
    modifyTrayIcon();
}

} // namespace monitor
