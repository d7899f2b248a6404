#include "monitor/form1.h"

#include <QKeyEvent>
#include <QUrl>

namespace monitor {

namespace {

// The help page's anchors of the one-letter buttons, in LitIndex order.
constexpr std::array<const char*, 8> kButtonSections{
    "button-t", "button-x", "button-r", "button-q", "button-5", "button-o", "button-m", "button-s"};

} // namespace

void Form1::watchHelpTopics() {
    for (Element* e : allElements())
        e->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress)
        helpTopic_ = static_cast<Element*>(watched); // only elements are watched
    return QWidget::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString Form1::helpSection(const Element* e) const {
    const auto in = [e](const auto& list) {
        return std::find(list.begin(), list.end(), e) != list.end();
    };
    if (e == nullptr)
        return QStringLiteral("monitor");
    if (e == it[Time])
        return QStringLiteral("time");
    if (e == it[Date])
        return QStringLiteral("date");
    if (e == it[Mem])
        return QStringLiteral("memory");
    if (e == it[Tasks])
        return QStringLiteral("processes");
    if (e == panel3d3)
        return QStringLiteral("graph");
    if (in(Command3) || in(Command2))
        return QStringLiteral("drives");
    const auto button = std::find(lit.begin(), lit.end(), e);
    if (button != lit.end())
        return QLatin1String(kButtonSections[static_cast<std::size_t>(button - lit.begin())]);
    return QStringLiteral("buttons");
}

void Form1::showHelp() {
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(helpSection(helpTopic_));
    platform_.system.openWithDefault(url);
}

} // namespace monitor
