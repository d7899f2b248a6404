#include "monitor/monitorwindow.h"

#include <QKeyEvent>
#include <QShortcut>

namespace monitor {

namespace {

// The help page's anchors of the one-letter buttons, in CommandButton order.
constexpr std::array<const char*, 8> kButtonSections{
    "button-t", "button-x", "button-r", "button-q", "button-5", "button-o", "button-m", "button-s"};

} // namespace

void MonitorWindow::watchHelpTopics() {
    for (Element* e : allElements())
        e->installEventFilter(this);
}

bool MonitorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress)
        helpTopic_ = static_cast<Element*>(watched); // only elements are watched
    return QWidget::eventFilter(watched, event);
}

void MonitorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString MonitorWindow::helpSection(const Element* e) const {
    const auto in = [e](const auto& list) {
        return std::find(list.begin(), list.end(), e) != list.end();
    };
    if (e == nullptr)
        return QStringLiteral("monitor");
    for (const FigureDef& d : kFigures) {
        if (e == figures[d.index])
            return QLatin1String(d.helpSection);
    }
    if (e == graphView)
        return QStringLiteral("graph");
    if (in(driveLetters) || in(driveFree))
        return QStringLiteral("drives");
    const auto button = std::find(buttons.begin(), buttons.end(), e);
    if (button != buttons.end())
        return QLatin1String(kButtonSections[static_cast<std::size_t>(button - buttons.begin())]);
    return QStringLiteral("buttons");
}

void MonitorWindow::showHelp() {
    showHelpAt(helpSection(helpTopic_));
}

void MonitorWindow::showHelpAt(const QString& section) {
    platform_.system.openHelp(helpFile_, section, [&dialogs = platform_.dialogs, page = helpFile_] {
        const QLatin1String crlf("\r\n");
        dialogs.messageBox(QLatin1String("Unable to Open Help") + crlf +
                               QLatin1String("Open This Page in a Browser:") + crlf + page,
                           platform::mb::Style::Critical, QStringLiteral("Help Access Error"));
    });
}

void MonitorWindow::addHelpKey(QWidget& window, const QString& section) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    connect(key, &QShortcut::activated, this, [this, section] { showHelpAt(section); });
}

} // namespace monitor
