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

} // namespace

Tray::Tray(const QString& programName)
    : defaultTip_(
          QCoreApplication::translate("monitor::Tray", "Click for %1 Menu").arg(programName)) {
    record_.tip = defaultTip_;
    createMenu(programName);
}

Tray::~Tray() = default;

void Tray::createMenu(const QString& programName) {
    menu_.setTitle(QCoreApplication::translate("monitor::Tray", "Tray Menu"));
    struct Item {
        const char* name;
        QString text;
        bool visible;
    };
    const Item items[] = {
        {"show", QCoreApplication::translate("monitor::Tray", "Show Pelmo Now"), true},
        {"quit", QCoreApplication::translate("monitor::Tray", "Quit %1").arg(programName), true},
        {"quitSeparator", QStringLiteral("-"), true},
        {"moreInfo", QCoreApplication::translate("monitor::Tray", "Open More Info Window"), true},
        {"options", QCoreApplication::translate("monitor::Tray", "Set Pelmo Options"), true},
        {"reminders", QCoreApplication::translate("monitor::Tray", "Access Reminders"), true},
        {"features", QCoreApplication::translate("monitor::Tray", "Access Pelmo Features"), true},
        {"openFile",
         QCoreApplication::translate("monitor::Tray", "Open a File or Quick File Manager"), true},
        {"disconnectSeparator", QStringLiteral("-"), false},
        {"disconnect", QCoreApplication::translate("monitor::Tray", "Disconnect Dial-Up Network"),
         false},
        {"sessionSeparator", QStringLiteral("-"), true},
        {"logOff", QCoreApplication::translate("monitor::Tray", "Log On As Different User"), true},
        {"restart", QCoreApplication::translate("monitor::Tray", "Restart Windows"), true},
        {"shutDown", QCoreApplication::translate("monitor::Tray", "Exit Windows (Shutdown)"), true},
        {"saverSeparator", QStringLiteral("-"), true},
        {"screenSaver", QCoreApplication::translate("monitor::Tray", "Start Screen Saver Now"),
         true},
    };
    for (const Item& item : items) {
        QAction* a =
            item.text == QLatin1String("-") ? menu_.addSeparator() : menu_.addAction(item.text);
        a->setObjectName(QLatin1String(item.name));
        a->setVisible(item.visible);
    }
}

QAction* Tray::item(const char* name) const {
    return menu_.findChild<QAction*>(QLatin1String(name));
}

void Tray::showDialUpItems(bool connected) {
    item("disconnect")->setVisible(connected);
    item("disconnectSeparator")->setVisible(connected);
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
    record_.tip = defaultTip_;
    showPicture(picture);
}

void Tray::applyRecord() {
    if (icon_ == nullptr)
        return;
    icon_->setIcon(record_.icon);
    icon_->setToolTip(record_.tip.left(63));
}

std::optional<QIcon> Tray::loadPictureFiles(const QString& folder) {
    const auto load = [&folder](const char* name) -> std::optional<QIcon> {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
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
    if (activityOn_)
        showPicture(activity_[(receiving ? Receiving : Quiet) | (sending ? Sending : Quiet)]);
}

} // namespace monitor
