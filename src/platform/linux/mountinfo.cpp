/*
 * Parses the kernel's mount table and narrows it to the mounts a user would call drives.
 * parseMountinfo() splits lines at blanks before it decodes the escapes, so a blank inside a path
 * cannot break a field in two. userMounts() then filters by type, folder and device, keeping the
 * table's order.
 */
#include "platform/linux/mountinfo.h"

#include <QSet>

namespace platform {

namespace {

// Blanks, tabs, newlines and backslashes in paths are written as \ooo octal escapes.
QString unescape(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = false;
            const int code = oct.toInt(&ok, 8);
            // For \040 the code is 32, a blank, and the index moves past the three digits. Values
            // above 255 do not fit a byte, so such text is kept as it stands.
            if (ok && oct.size() == 3 && code < 256) {
                out += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    // Decoding waits until the bytes are complete, because one UTF-8 character can be spread over
    // several of them.
    return QString::fromUtf8(out);
}

// Types must match exactly. tmpfs is not in the set, so a tmpfs mount outside the runtime folders
// passes as a drive.
bool isPseudo(const QString& type) {
    static const QSet<QString> pseudo = {
        QStringLiteral("proc"),
        QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),
        QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),
        QStringLiteral("pstore"),
        QStringLiteral("bpf"),
        QStringLiteral("securityfs"),
        QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),
        QStringLiteral("configfs"),
        QStringLiteral("fusectl"),
        QStringLiteral("hugetlbfs"),
        QStringLiteral("mqueue"),
        QStringLiteral("autofs"),
        QStringLiteral("binfmt_misc"),
        QStringLiteral("efivarfs"),
        QStringLiteral("nsfs"),
        QStringLiteral("rpc_pipefs"),
        QStringLiteral("selinuxfs"),
        QStringLiteral("squashfs"),
        QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"),
        QStringLiteral("fuse.lxcfs"),
    };
    return pseudo.contains(type);
}

bool isRuntimeFolder(const QString& path) {
    // This must come before the loop, where "/run" would also catch removable drives mounted below
    // /run/media.
    if (path.startsWith(QLatin1String("/run/media/")))
        return false;
    static const char* const roots[] = {"/proc", "/sys", "/dev", "/run", "/etc"};
    for (const char* r : roots) {
        const QLatin1String root(r);
        // The added slash keeps a folder such as "/devel" from matching "/dev".
        if (path == root || path.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

QList<MountEntry> parseMountinfo(const QByteArray& text) {
    QList<MountEntry> mounts;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // The number of optional fields before the lone "-" varies, so type and source are found
        // from it. It is at index 6 without such fields and at 7 with one, as in "shared:1".
        const qsizetype dash = f.indexOf("-");
        if (f.size() < 10 || dash < 6 || dash + 2 >= f.size())
            continue;
        mounts.append({QString::fromLatin1(f[2]), unescape(f[3]), unescape(f[4]),
                       QString::fromUtf8(f[dash + 1]), unescape(f[dash + 2])});
    }
    return mounts;
}

QList<MountEntry> userMounts(const QList<MountEntry>& all) {
    QList<MountEntry> out;
    QSet<QString> devices;
    for (const MountEntry& m : all) {
        // A device is remembered only when its mount is accepted. If 8:1 appears first at
        // /etc/hosts and then at /data, /data is still listed.
        if (isPseudo(m.fsType) || isRuntimeFolder(m.mountPoint) || devices.contains(m.device))
            continue;
        devices.insert(m.device);
        out.append(m);
    }
    return out;
}

} // namespace platform
