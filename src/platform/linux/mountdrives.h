#pragma once

#include "platform/drives.h"
#include "platform/linux/mountinfo.h"
#include "platform/settingsstore.h"

#include <QMap>

namespace platform {

// Letters for mount points, like a table of DOS devices: C is the root, the other user
// mounts take the first free letter from D when first seen and keep it for good.
using LetterMap = QMap<QChar, QString>; // upper-case letter -> mount point

LetterMap assignLetters(LetterMap known, const QList<MountEntry>& mounts);

class MountDrives : public Drives {
  public:
    MountDrives(SettingsStore& store, QString procRoot = QStringLiteral("/proc"));
    QStringList driveList() override;

    // Where the letters are kept, shared by both programs.
    static inline const QString kApp = QStringLiteral("Pelmo");
    static inline const QString kSection = QStringLiteral("Drive Letters");

  private:
    SettingsStore& store_;
    QString procRoot_;
};

} // namespace platform
