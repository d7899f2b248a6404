#pragma once

#include "linux/instancelock.h"
#include "platform/system.h"

#include <chrono>
#include <memory>

namespace platform {

// The program that opens files and addresses with their default application, and how long
// its failure is waited for: in a desktop without an opener service it runs the application
// itself and ends with it, so one that is still running by then has done its part. That it
// found no application is told whenever it comes.
struct Opener {
    QString program = QStringLiteral("xdg-open");
    std::chrono::milliseconds bound{10000};
};

class LinuxSystem : public System {
  public:
    explicit LinuxSystem(QString etcRoot = QStringLiteral("/etc"), Opener opener = {});
    ~LinuxSystem() override;
    std::optional<VersionRecord> version() override;
    QString programFolder() override;
    QString programCommand(const QString& fileName) override;
    bool lockSingleInstance(const QString& programName) override;
    bool startProgram(const QString& fileName) override;
    bool runProgram(const QString& path, const QStringList& arguments,
                    const QString& folder) override;
    bool runInTerminal(const QString& path, const QStringList& arguments,
                       const QString& folder) override;
    void openHelp(const QString& page, const QString& section,
                  std::function<void()> whenFailed) override;
    void openWatched(const QUrl& url, std::function<void()> whenFailed) override;

  private:
    QString etcRoot_;
    Opener opener_;
    std::unique_ptr<InstanceLock> instanceLock_;
};

// Where the pictures and the help page are: an installed program finds them in
// <binaryFolder>/../share/pelmo; one run from its build folder, beside itself.
QString programFolderFor(const QString& binaryFolder);

// How a desktop entry starts the program file of this name in binaryFolder, given the PATH:
// the bare name when PATH finds that very file, else its absolute path; the bare name when
// the folder has none but PATH has; "" when neither has.
QString programCommandFor(const QString& binaryFolder, const QString& fileName,
                          const QString& pathVariable);

// The command that runs a program in the user's terminal: $TERMINAL (given here) followed by
// -e, or its words as they are when it holds several; x-terminal-emulator -e without it.
QStringList terminalCommand(const QString& terminal, const QString& path,
                            const QStringList& arguments);

// PRETTY_NAME of an os-release file's text, or "" without one.
QString prettyNameOf(const QByteArray& osRelease);

} // namespace platform
