#pragma once

#include "platform/machinefacts.h"

#include <QByteArrayView>
#include <QStringList>
#include <functional>

namespace platform {

// The keys of a desktop file's [Desktop Entry] group that decide whether and what it starts.
struct DesktopEntry {
    QString name;
    QString exec;
    bool hidden = false;
    QStringList onlyShowIn;
    QStringList notShowIn;
};

// nullopt for a text that is no application's desktop file: not UTF-8, no [Desktop Entry]
// group first, a type other than Application, or no Exec= on an entry that is not hidden.
std::optional<DesktopEntry> parseDesktopEntry(QByteArrayView text);

// Whether an entry starts in a session of these desktops (XDG_CURRENT_DESKTOP's names).
bool startsIn(const DesktopEntry& entry, const QStringList& desktops);

// Whether the file system a path is on answers now, asked where a stuck mount cannot hold the
// caller. A folder or file that does not is left out.
using AnswerCheck = std::function<bool(const QString& path)>;

// The programs the autostart folders start, the folders given most important first: a file
// name seen in an earlier folder hides the later ones, and Hidden=true hides the name
// altogether. Files that are not valid desktop files are skipped.
std::vector<StartupProgram> autostartPrograms(const QStringList& folders,
                                              const QStringList& desktops,
                                              const AnswerCheck& answers);

// The first ExecStart= of a systemd unit file's text; "" without one.
QString parseExecStart(QByteArrayView unitText);

// The unit files of the user's enabled services, or nullopt when systemd does not answer.
using ServiceLister = std::function<std::optional<QStringList>()>;
// Asks the user's systemd over the session bus, waiting at most this long.
std::optional<QStringList> enabledUserServices(int timeoutMs);

// The enabled services as programs: the unit's name and its ExecStart (its file when that
// cannot be read).
std::vector<StartupProgram> servicePrograms(const QStringList& unitFiles,
                                            const AnswerCheck& answers);

} // namespace platform
