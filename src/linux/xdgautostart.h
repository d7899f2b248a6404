#pragma once

#include "linux/boundedstat.h"
#include "platform/autostart.h"

#include <QString>

namespace platform {

// XDG autostart entries, "NAME.desktop" in the given folder (normally
// $XDG_CONFIG_HOME/autostart); the name is used in lower case. A folder whose file system
// does not answer (asked by a worker process) is not touched, and every change to it fails.
class XdgAutostart : public Autostart {
  public:
    explicit XdgAutostart(QString folder, StatCall folderCall = statVolume)
        : folder_(std::move(folder)), folderCheck_(std::move(folderCall), kAnswerBound) {}
    bool add(const QString& name, const QString& command) override;
    bool remove(const QString& name) override;
    bool has(const QString& name) override;

    // The folder the desktop reads: $XDG_CONFIG_HOME/autostart, else ~/.config/autostart.
    static QString defaultFolder();

  private:
    QString path(const QString& name) const;
    bool folderAnswers();
    QString folder_;
    BoundedStat folderCheck_;
};

// An Exec= value that runs exactly this program (a path or a name): quoted, with the
// characters the desktop entry format reserves escaped.
QString quotedExec(const QString& command);

} // namespace platform
