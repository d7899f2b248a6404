#include "monitor/tray.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace monitor {

namespace {

// The activity pictures' files, in the order of Tray::Activity.
const char* const kActivityFiles[] = {"pelmonn.ico", "pelmor.ico", "pelmos.ico", "pelmosr.ico"};

// One item of the tray menu: its text ("%1" the program's name; none for a separator), what it
// runs, whether it shows only while a dial-up connection does, and its object name.
struct TrayRow {
    TrayItem item;
    const char* text;
    Command command;
    bool dialUp;
    const char* name;
};

constexpr TrayRow kTrayRows[] = {
    {TrayItem::Show, QT_TRANSLATE_NOOP("monitor::Tray", "Show Pelmo Now"), Command::ShowWindow,
     false, "show"},
    {TrayItem::Quit, QT_TRANSLATE_NOOP("monitor::Tray", "Quit %1"), Command::Quit, false, "quit"},
    {TrayItem::QuitSeparator, nullptr, Command::None, false, "quitSeparator"},
    {TrayItem::MoreInfo, QT_TRANSLATE_NOOP("monitor::Tray", "Open More Info Window"), Command::Info,
     false, "moreInfo"},
    {TrayItem::Options, QT_TRANSLATE_NOOP("monitor::Tray", "Set Pelmo Options"), Command::Options,
     false, "options"},
    {TrayItem::Reminders, QT_TRANSLATE_NOOP("monitor::Tray", "Access Reminders"),
     Command::Reminders, false, "reminders"},
    {TrayItem::Features, QT_TRANSLATE_NOOP("monitor::Tray", "Access Pelmo Features"),
     Command::Features, false, "features"},
    {TrayItem::OpenFile, QT_TRANSLATE_NOOP("monitor::Tray", "Open a File or Quick File Manager"),
     Command::OpenFile, false, "openFile"},
    {TrayItem::DisconnectSeparator, nullptr, Command::None, true, "disconnectSeparator"},
    {TrayItem::Disconnect, QT_TRANSLATE_NOOP("monitor::Tray", "Disconnect Dial-Up Network"),
     Command::HangUp, true, "disconnect"},
    {TrayItem::SessionSeparator, nullptr, Command::None, false, "sessionSeparator"},
    {TrayItem::LogOff, QT_TRANSLATE_NOOP("monitor::Tray", "Log On As Different User"),
     Command::LogOffFromTray, false, "logOff"},
    {TrayItem::Restart, QT_TRANSLATE_NOOP("monitor::Tray", "Restart Windows"),
     Command::RestartFromTray, false, "restart"},
    {TrayItem::ShutDown, QT_TRANSLATE_NOOP("monitor::Tray", "Exit Windows (Shutdown)"),
     Command::ShutDown, false, "shutDown"},
    {TrayItem::SaverSeparator, nullptr, Command::None, false, "saverSeparator"},
    {TrayItem::ScreenSaver, QT_TRANSLATE_NOOP("monitor::Tray", "Start Screen Saver Now"),
     Command::ScreenSaver, false, "screenSaver"},
};

constexpr bool rowsFollowItems() {
    for (std::size_t i = 0; i < std::size(kTrayRows); ++i) {
        if (static_cast<std::size_t>(kTrayRows[i].item) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowItems(), "tray rows must follow the order of TrayItem");

QString itemText(const char* text, const QString& programName) {
    const QString shown = QCoreApplication::translate("monitor::Tray", text);
    return shown.contains(QLatin1String("%1")) ? shown.arg(programName) : shown;
}

} // namespace

Tray::Tray(const QString& programName, const std::function<void(Command)>& run)
    : defaultTip_(
          QCoreApplication::translate("monitor::Tray", "Click for %1 Menu").arg(programName)) {
    record_.tip = defaultTip_;
    createMenu(programName, run);
}

Tray::~Tray() = default;

void Tray::createMenu(const QString& programName, const std::function<void(Command)>& run) {
    menu_.setTitle(QCoreApplication::translate("monitor::Tray", "Tray Menu"));
    for (const TrayRow& row : kTrayRows) {
        QAction* a = row.text == nullptr ? menu_.addSeparator()
                                         : menu_.addAction(itemText(row.text, programName));
        a->setObjectName(QLatin1String(row.name));
        a->setVisible(!row.dialUp);
        if (row.command != Command::None)
            QObject::connect(a, &QAction::triggered, &menu_, [run, c = row.command] { run(c); });
        items_.push_back(a);
    }
}

QAction* Tray::item(TrayItem which) const {
    return items_.at(static_cast<std::size_t>(which));
}

void Tray::showDialUpItems(bool connected) {
    for (const TrayRow& row : kTrayRows) {
        if (row.dialUp)
            item(row.item)->setVisible(connected);
    }
}

void Tray::popUpMenu() {
    menu_.popup(QCursor::pos());
}

void Tray::show(const QIcon& picture, const std::function<void(int)>& onMessage) {
    // Without a StatusNotifier host Qt falls back to an XEmbed icon, which only X can dock:
    // elsewhere (natively on Wayland) it would warn at every start and never show.
    if (icon_ == nullptr && !QSystemTrayIcon::isSystemTrayAvailable() &&
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (icon_ == nullptr) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        // The host opens the menu it holds on a right click, where it opens its menus: a
        // StatusNotifier host beside the icon, Qt's own XEmbed icon at the pointer.
        icon_->setContextMenu(&menu_);
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                         [onMessage](QSystemTrayIcon::ActivationReason r) {
                             if (r == QSystemTrayIcon::Trigger)
                                 onMessage(TrayLeftClick);
                             else if (r == QSystemTrayIcon::Context)
                                 onMessage(TrayRightClick);
                         });
    }
    showPicture(picture);
    icon_->show();
}

void Tray::hide() {
    if (icon_ != nullptr)
        icon_->hide();
}

bool Tray::shown() const {
    // isVisible() tells only that the icon was asked to show, so the tray host is asked for as
    // well; MonitorWindow::hideWindow() relies on this.
    return icon_ != nullptr && icon_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void Tray::showPicture(const QIcon& picture) {
    record_.icon = picture;
    applyRecord();
}

void Tray::showTip(const QString& tip) {
    record_.tip = tip;
    applyRecord();
}

void Tray::showProgram(const QIcon& picture) {
    // Set directly, not through showTip(), so tip and picture reach the icon in one update.
    record_.tip = defaultTip_;
    showPicture(picture);
}

void Tray::applyRecord() {
    // Nothing is lost before the first show(): it calls showPicture(), which brings the recorded
    // tip along.
    if (icon_ == nullptr)
        return;
    icon_->setIcon(record_.icon);
    // Only the icon's copy is cut to 63 characters; record() still gives the whole tip.
    icon_->setToolTip(record_.tip.left(63));
}

std::optional<QIcon> Tray::loadPictureFiles(const QString& folder) {
    const auto load = [&folder](const char* name) -> std::optional<QIcon> {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        // A missing file leaves its activity_ entry null, which is how useActivityPictures() knows
        // to fill it.
        if (!QFileInfo::exists(path))
            return std::nullopt;
        return QIcon(path);
    };
    for (std::size_t i = 0; i < activity_.size(); ++i) {
        if (std::optional<QIcon> picture = load(kActivityFiles[i]))
            activity_[i] = *picture;
    }
    return load("pelmo.ico");
}

void Tray::useActivityPictures() {
    // Decoding a picture file costs the start a good deal; most users never show dial-up
    // activity, so the built-in pictures are read only now, where no file took their place.
    for (std::size_t i = 0; i < activity_.size(); ++i) {
        if (activity_[i].isNull())
            activity_[i] = QIcon(QStringLiteral(":/icons/") + QLatin1String(kActivityFiles[i]));
    }
    activityOn_ = true;
}

void Tray::showActivity(bool receiving, bool sending) {
    // The values combine as bits: Receiving (1) with Sending (2) gives 3, the index of Both.
    if (activityOn_)
        showPicture(activity_[(receiving ? Receiving : Quiet) | (sending ? Sending : Quiet)]);
}

} // namespace monitor
