#pragma once

#include "monitor/command.h"

#include <QIcon>
#include <QMenu>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSystemTrayIcon;

namespace monitor {

// The tray menu's items, separators too, in the menu's order.
enum class TrayItem : std::size_t {
    Show,
    Quit,
    QuitSeparator,
    MoreInfo,
    Options,
    Reminders,
    Features,
    OpenFile,
    DisconnectSeparator,
    Disconnect,
    SessionSeparator,
    LogOff,
    Restart,
    ShutDown,
    SaverSeparator,
    ScreenSaver,
};

// What the tray icon reports, as the window messages it stands for.
enum TrayMessage : int { TrayMove = 512, TrayLeftClick = 514, TrayRightClick = 517 };

// The program's icon in the desktop's tray: its picture and tip, the dial-up activity pictures
// and its menu. The icon is created when it is first shown; until then picture and tip changes
// are only recorded.
class Tray {
  public:
    struct Record {
        QIcon icon;
        QString tip;
    };

    // A chosen menu item runs its command through run.
    Tray(const QString& programName, const std::function<void(Command)>& run);
    ~Tray();
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    QAction* item(TrayItem which) const;
    QMenu& menu() { return menu_; }
    // The dial-up items are shown only while connected.
    void showDialUpItems(bool connected);
    // Pops the menu up at the pointer.
    void popUpMenu();

    // Shows the icon with this picture; clicks on it come to onMessage as a TrayMessage.
    void show(const QIcon& picture, const std::function<void(int)>& onMessage);
    void hide();
    // Whether the icon is on a tray host the user can click.
    bool shown() const;

    // What the icon shows, or would show once it is shown.
    const Record& record() const { return record_; }
    void showPicture(const QIcon& picture);
    void showTip(const QString& tip);
    // The program's own picture and tip, as when no dial-up activity is shown.
    void showProgram(const QIcon& picture);

    // Reads the picture files the user put in the program folder: the activity pictures, and
    // the program's picture, returned when its file is there.
    std::optional<QIcon> loadPictureFiles(const QString& folder);
    // From now on showActivity() changes the picture; pictures without a file are built in.
    void useActivityPictures();
    void stopActivityPictures() { activityOn_ = false; }
    // The picture for the traffic of the last sample, once the activity pictures are in use.
    void showActivity(bool receiving, bool sending);
    enum Activity : std::size_t { Quiet, Receiving, Sending, Both };
    const QIcon& activityPicture(Activity a) const { return activity_[a]; }

  private:
    void createMenu(const QString& programName, const std::function<void(Command)>& run);
    void applyRecord();

    QString defaultTip_;
    QMenu menu_;
    std::vector<QAction*> items_; // by TrayItem
    Record record_;
    std::array<QIcon, 4> activity_;
    bool activityOn_ = false;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace monitor
