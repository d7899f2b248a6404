/*
 * Remembers which element the pointer, a press or the focus last reached, and on F1 opens the help
 * section that element maps to, while other windows get an F1 shortcut with a fixed section.
 */
#include "monitor/monitorwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace monitor {

void MonitorWindow::watchHelpTopics() {
    // Covers the elements that exist at this moment, so it must run after they are created.
    for (Element* e : allElements())
        e->installEventFilter(this);
}

bool MonitorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress ||
        event->type() == QEvent::FocusIn)
        helpTopic_ = static_cast<Element*>(watched); // only elements are watched
    // The topic is only noted here; the event still goes on to the element.
    return QWidget::eventFilter(watched, event);
}

void MonitorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    if (popUpTrayMenuByKey(*event))
        return;
    QWidget::keyPressEvent(event);
}

QString MonitorWindow::helpSection(const Element* e) const {
    if (e == nullptr)
        return QStringLiteral("monitor");
    const PlacedElement* p = placed(e);
    // The two button rows have no entry in the placed list, so they fall back to "buttons".
    return p != nullptr ? QLatin1String(p->def->helpSection) : QStringLiteral("buttons");
}

void MonitorWindow::showHelp() {
    showHelpAt(helpSection(helpTopic_));
}

void MonitorWindow::showHelpAt(const QString& section) {
    // The callback holds its own copy of the page and no pointer to this window, but the dialogs
    // object must outlive it.
    platform_.system.openHelp(helpFile_, section, [&dialogs = platform_.dialogs, page = helpFile_] {
        const QLatin1String crlf("\r\n");
        dialogs.messageBox(
            QCoreApplication::translate("monitor::MonitorWindow", "Unable to Open Help") + crlf +
                QCoreApplication::translate("monitor::MonitorWindow",
                                            "Open This Page in a Browser:") +
                crlf + page,
            platform::mb::Style::Critical,
            QCoreApplication::translate("monitor::MonitorWindow", "Help Access Error"));
    });
}

void MonitorWindow::addHelpKey(QWidget& window, const QString& section) {
    // The window owns the shortcut, which goes when the window does.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    connect(key, &QShortcut::activated, this, [this, section] { showHelpAt(section); });
}

} // namespace monitor
