#pragma once

#include <QString>

namespace platform {

// A name under /dev/disk/by-label as udev writes it: bytes other than letters and digits
// may be "\xNN" escapes ("USB\x20STICK" is "USB STICK").
QString decodeUdevName(const QString& name);

// A volume's UUID as a serial: capitals, no dashes, no leading zeros ("0a1b-2c3d" is
// "A1B2C3D").
QString serialOfUuid(const QString& uuid);

struct VolumeIds {
    QString label;
    QString uuid;
};
// The label and UUID udev lists for a device node ("/dev/sdb1") under a /dev root; "" for
// one it does not list.
VolumeIds volumeIdsOf(const QString& devRoot, const QString& deviceNode);

} // namespace platform
