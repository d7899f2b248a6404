#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Paths in a mount table are bytes, not always UTF-8. As text, each byte that is no part of
// UTF-8 is kept as the lone surrogate U+DC80..U+DCFF, so the text gives back the same bytes
// for the kernel and stays the same in the settings store.
QString pathFromBytes(QByteArrayView bytes);
QByteArray pathToBytes(QStringView path);
// A path as a user sees it: each byte that is no part of UTF-8 is the replacement character.
QString shownPath(QStringView path);

struct MountEntry {
    QString device;     // "major:minor"
    QString root;       // the part of the file system mounted here
    QString mountPoint; // as pathFromBytes keeps it
    QString fsType;
    QString source;
};

// Lines of /proc/PID/mountinfo (proc(5)); lines too short to be a mount are skipped.
QList<MountEntry> parseMountinfo(const QByteArray& text);

// The mounts a user would call drives: no kernel pseudo file systems, no runtime
// folders, no second mount of a device already listed.
QList<MountEntry> userMounts(const QList<MountEntry>& all);

} // namespace platform
