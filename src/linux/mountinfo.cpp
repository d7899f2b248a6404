/*
 * Turns the text of a mount table into entries and cuts them down to those a user would call
 * drives. parseMountinfo splits each line and undoes its octal escapes, and its paths pass through
 * pathFromBytes, so that bytes outside UTF-8 survive as marks. pathToBytes leads back to the
 * kernel's bytes and shownPath to the screen; both find the marks with isByteMark, which has to
 * agree with what pathFromBytes writes.
 */
#include "linux/mountinfo.h"

#include <QSet>

namespace platform {

namespace {

constexpr char16_t kFirstByteMark = 0xDC80; // the mark of byte 0x80
constexpr char16_t kLastByteMark = 0xDCFF;

// The length of the well-formed UTF-8 sequence the bytes start with; 0 when there is none.
qsizetype utf8SequenceLength(QByteArrayView b) {
    const auto lead = static_cast<unsigned char>(b.front());
    if (lead < 0x80)
        return 1;
    const qsizetype n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (n == 0 || lead > 0xF4 || b.size() < n)
        return 0;
    char32_t code = lead & (0x7F >> n);
    for (qsizetype i = 1; i < n; ++i) {
        const auto next = static_cast<unsigned char>(b[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // The least code that needs n bytes. C0 AF decodes to 0x2F, below 0x80, and is refused: as
    // text it would come back as one byte instead of two.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLeast[n] && code <= 0x10FFFF && !surrogate ? n : 0;
}

bool isByteMark(QStringView path, qsizetype i) {
    const char16_t c = path[i].unicode();
    // After a high surrogate the same value is half of a real character: U+1F480 is D83D DC80 and
    // holds no mark.
    return c >= kFirstByteMark && c <= kLastByteMark && (i == 0 || !path[i - 1].isHighSurrogate());
}

// Blanks, tabs, newlines and backslashes in paths are written as \ooo octal escapes.
QString unescape(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // An escape needs three digits after the backslash and a value below 256, so \040 becomes
        // a blank while \777 (511) stays as written.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = false;
            const int code = oct.toInt(&ok, 8);
            if (ok && oct.size() == 3 && code < 256) {
                out += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return pathFromBytes(out);
}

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
    // Media mounted for a user live below /run/media, so this has to come before the test that
    // drops /run.
    if (path.startsWith(QLatin1String("/run/media/")))
        return false;
    static const char* const roots[] = {"/proc", "/sys", "/dev", "/run", "/etc"};
    for (const char* r : roots) {
        const QLatin1String root(r);
        if (path == root || path.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

QString pathFromBytes(QByteArrayView bytes) {
    QString out;
    qsizetype from = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (const qsizetype n = utf8SequenceLength(bytes.sliced(i)); n > 0) {
            i += n;
            continue;
        }
        out += QString::fromUtf8(bytes.sliced(from, i - from));
        // A byte refused above is at least 0x80, so the sum stays within the marks: FF becomes
        // U+DCFF.
        out += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
        from = ++i;
    }
    return out + QString::fromUtf8(bytes.sliced(from));
}

QByteArray pathToBytes(QStringView path) {
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isByteMark(path, i))
            continue;
        // toUtf8 cannot encode a lone surrogate, so the text is converted in runs between the
        // marks.
        out += path.sliced(from, i - from).toUtf8();
        out += static_cast<char>(path[i].unicode() - 0xDC00);
        from = i + 1;
    }
    return out + path.sliced(from).toUtf8();
}

QString shownPath(QStringView path) {
    QString out = path.toString();
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (isByteMark(path, i))
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

QList<MountEntry> parseMountinfo(const QByteArray& text) {
    QList<MountEntry> mounts;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // A varying number of optional fields ends with a lone dash; type and source follow it. In
        // "24 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw" it is field 7, without shared:1 field 6,
        // the least allowed.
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
        // A device is noted once one of its mounts is kept, so a first mount under /etc does not
        // hide a later one on /home.
        if (isPseudo(m.fsType) || isRuntimeFolder(m.mountPoint) || devices.contains(m.device))
            continue;
        devices.insert(m.device);
        out.append(m);
    }
    return out;
}

} // namespace platform
