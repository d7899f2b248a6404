#pragma once

#include "linux/autostartlist.h"
#include "linux/boundedstat.h"
#include "platform/machinefacts.h"

#include <QProcessEnvironment>

namespace platform {

// Where the machine's folders are; tests put fixture trees there.
struct MachineRoots {
    QString proc = QStringLiteral("/proc");
    QString sys = QStringLiteral("/sys");
    QString etc = QStringLiteral("/etc");
};

// Facts answered from /proc, /sys and /etc under the given roots, the environment given, the
// screen Qt draws on and the X server.
class LinuxMachineFacts : public MachineFacts {
  public:
    explicit LinuxMachineFacts(
        MachineRoots roots = {},
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
        ServiceLister services = defaultServices());

    std::optional<Processor> processor() override;
    std::optional<QString> hostName() override;
    std::optional<QString> userName() override;
    std::optional<QString> systemFolder() override;
    std::optional<QString> libraryFolder() override;
    QString tempFolder() override;
    std::optional<QString> displayDriver() override;
    std::optional<QSize> screenPixels() override;
    std::optional<int> colourDepth() override;
    std::optional<QString> keyboardType() override;
    std::optional<QString> desktopShell() override;
    std::vector<StartupProgram> startupPrograms() override;
    std::optional<QString> desktopSetting(DesktopValue value) override;
    KeyboardState keyboardState() override;

    static ServiceLister defaultServices();

  private:
    QStringList autostartFolders() const;
    bool answers(const QString& path);

    MachineRoots roots_;
    QProcessEnvironment env_;
    ServiceLister services_;
    BoundedStat files_{statVolume, kAnswerBound};
};

} // namespace platform
