/*
 * Finds a device node's label and UUID by searching udev's by-label and by-uuid folders for the
 * link that resolves to the same node, and turns udev's escapes and dashed UUIDs into plain text.
 */
#include "linux/volumes.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString decodeUdevName(const QString& name) {
    QByteArray out;
    const QByteArray raw = name.toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        bool ok = false;
        const int code = raw.mid(i + 2, 2).toInt(&ok, 16);
        // An escape takes four bytes, so i + 3 must lie inside. In "USB\x20STICK", i = 3 reads hex
        // 20 as a space and goes on at the S.
        if (i + 3 < raw.size() && raw.mid(i, 2) == "\\x" && ok) {
            out += static_cast<char>(code);
            i += 3;
            continue;
        }
        out += raw[i];
    }
    // Decoded only at the end, since one UTF-8 character may be spread over several escapes.
    return QString::fromUtf8(out);
}

QString serialOfUuid(const QString& uuid) {
    QString s = uuid.toUpper();
    s.remove(QLatin1Char('-'));
    qsizetype first = 0;
    // Stops before the last character, so "0000-0000" gives "0", not "".
    while (first + 1 < s.size() && s[first] == QLatin1Char('0'))
        ++first;
    return s.mid(first);
}

namespace {

// The name of the link in a by-* folder that points at this node, or "".
QString linkTo(const QString& folder, const QString& node) {
    QDir dir(folder);
    for (const QFileInfo& link :
         dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (link.isSymLink() && QFileInfo(link.symLinkTarget()).canonicalFilePath() == node)
            return link.fileName();
    }
    return {};
}

} // namespace

VolumeIds volumeIdsOf(const QString& devRoot, const QString& deviceNode) {
    if (!deviceNode.startsWith(QLatin1String("/dev/")))
        return {};
    const QString node = QFileInfo(devRoot + deviceNode.mid(4)).canonicalFilePath();
    if (node.isEmpty())
        return {};
    return {decodeUdevName(linkTo(devRoot + QLatin1String("/disk/by-label"), node)),
            linkTo(devRoot + QLatin1String("/disk/by-uuid"), node)};
}

} // namespace platform
