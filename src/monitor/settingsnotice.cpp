#include "monitor/monitorwindow.h"

namespace monitor {

void MonitorWindow::tellSetAsideSettings() {
    // The store hands each kept file over once, so the user hears of it once.
    const QStringList kept = platform_.store.takeSetAside();
    if (kept.isEmpty())
        return;
    const QString text =
        QStringLiteral("A settings file could not be read, so it was set aside and kept as:") +
        QStringLiteral("\r\n\r\n") + kept.join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n\r\n") + variant_.programName +
        QStringLiteral(" goes on with default settings; the kept file is not changed.");
    platform_.dialogs.messageBox(
        text, platform::mb::Style::OkOnly | platform::mb::Style::Exclamation, variant_.programName);
}

} // namespace monitor
