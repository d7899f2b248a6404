#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform {

// The record the version check classifies: platform 1 is the full-featured family.
struct VersionRecord {
    int platformId = 0;
    int major = 0;
    int minor = 0;
    QString osName; // what the information windows show, e.g. "Debian GNU/Linux 12"
};

class System {
  public:
    virtual ~System() = default;
    virtual std::optional<VersionRecord> version() = 0;
    // The folder of the program's pictures and help page.
    virtual QString programFolder() = 0;
    // How a desktop entry names the program file of this name beside this program: the bare
    // name when PATH finds that very file, else its absolute path; "" when there is none.
    virtual QString programCommand(const QString& fileName) = 0;
    // Holds a per-user lock named after the program for the rest of the run;
    // false when another copy already holds it.
    virtual bool lockSingleInstance(const QString& programName) = 0;
    // Starts a program by file name from this program's folder, else from PATH; never from
    // the current folder and never through a shell. false when it could not be started.
    virtual bool startProgram(const QString& fileName) = 0;
    // Starts a program file with these arguments in this folder, never through a shell.
    virtual bool runProgram(const QString& path, const QStringList& arguments,
                            const QString& folder) = 0;
    // The same in the user's terminal, for a program that talks to one.
    virtual bool runInTerminal(const QString& path, const QStringList& arguments,
                               const QString& folder) = 0;
    // Opens the help page in the desktop's browser at one of its sections (an anchor of the
    // page), as openWatched opens a file.
    virtual void openHelp(const QString& page, const QString& section,
                          std::function<void()> whenFailed) = 0;
    // Opens a file or an address with its default application and returns at once; whenFailed
    // runs later, on this thread, when the opener says that no application could open it.
    virtual void openWatched(const QUrl& url, std::function<void()> whenFailed) = 0;
};

} // namespace platform
