#include "monitor/monitorwindow.h"

#include <QCoreApplication>

namespace monitor {

void MonitorWindow::tellSetAsideSettings() {
    // The store hands each kept file over once, so the user hears of it once.
    const QStringList kept = platform_.store.takeSetAside();
    if (kept.isEmpty())
        return;
    const QString text =
        QCoreApplication::translate(
            "monitor::MonitorWindow",
            "A settings file could not be read, so it was set aside and kept as:") +
        QStringLiteral("\r\n\r\n") + kept.join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n\r\n") +
        QCoreApplication::translate(
            "monitor::MonitorWindow",
            "%1 goes on with default settings; the kept file is not changed.")
            .arg(variant_.programName);
    platform_.dialogs.messageBox(
        text, platform::mb::Style::OkOnly | platform::mb::Style::Exclamation, variant_.programName);
}

} // namespace monitor
