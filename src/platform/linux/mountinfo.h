#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct MountEntry {
    QString device; // "major:minor"
    QString root;   // the part of the file system mounted here
    QString mountPoint;
    QString fsType;
    QString source;
};

// Lines of /proc/PID/mountinfo (proc(5)); lines too short to be a mount are skipped.
QList<MountEntry> parseMountinfo(const QByteArray& text);

// The mounts a user would call drives: no kernel pseudo file systems, no runtime
// folders, no second mount of a device already listed.
QList<MountEntry> userMounts(const QList<MountEntry>& all);

} // namespace platform
