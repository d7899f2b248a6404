#pragma once

#include "platform/linux/instancelock.h"
#include "platform/system.h"

#include <memory>

namespace platform {

class LinuxSystem : public System {
  public:
    explicit LinuxSystem(QString etcRoot = QStringLiteral("/etc"));
    ~LinuxSystem() override;
    std::optional<VersionRecord> version() override;
    QString programFolder() override;
    QString programCommand(const QString& fileName) override;
    bool lockSingleInstance(const QString& programName) override;
    bool startProgram(const QString& fileName) override;
    bool runProgram(const QString& path, const QStringList& arguments,
                    const QString& folder) override;
    bool openWithDefault(const QUrl& url) override;
    bool openHelp(const QString& page, const QString& section) override;

  private:
    QString etcRoot_;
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

// PRETTY_NAME of an os-release file's text, or "" without one.
QString prettyNameOf(const QByteArray& osRelease);

} // namespace platform
