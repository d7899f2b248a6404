#pragma once

#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/system.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <variant>

namespace actions {

// What a chosen file asks for: a program started without a shell (in the user's terminal when
// it needs one), the desktop's default application, or nothing that can take it.
struct RunProgram {
    QString program;
    QStringList arguments;
    QString folder;
    bool inTerminal = false;
};
struct OpenWithDefault {
    QUrl url;
};
struct CannotOpen {};
using OpenPlan = std::variant<RunProgram, OpenWithDefault, CannotOpen>;

// A program (an executable file that starts as a binary or a script does) runs in its own
// folder with no arguments; a desktop entry starts its application or opens its link;
// anything else, a document with the run bit included, goes to its default application.
OpenPlan planOpen(const QString& path);

// The value of a key of the [Desktop Entry] group, string escapes undone; nullopt when absent.
std::optional<QString> desktopEntryValue(const QString& fileText, const QString& key);
// An Exec= value split into program and arguments by its quoting rules, with the field codes
// dropped (there is no file to hand on); nullopt when it is broken or empty.
std::optional<QStringList> splitExec(const QString& exec);

// The mount point of the drive letter as the system's drive list ("d: [/home]") gives it, else
// "/".
QString driveFolder(const QStringList& driveList, const QString& letter);

// The folder the open dialog starts in for a drive letter: its mount point, or "/" for a drive
// that is not there or does not answer now, since a dialog in a stuck folder holds the window.
QString openFolder(platform::Drives& drives, const QString& letter);

// The open-file command: asks for a file starting in this folder and opens or runs it.
void openFileOrProgram(platform::System& system, platform::Dialogs& dialogs, const QString& folder);

} // namespace actions
