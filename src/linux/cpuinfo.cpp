/*
 * Reads the first processor's block into a map from key to value, from which parseCpuinfo picks
 * its fields; processorTypeOf is a separate lookup on the machine name alone.
 */
#include "linux/cpuinfo.h"

#include <QMap>

namespace platform {

namespace {

// The "key : value" lines of the first block (the first processor).
QMap<QByteArray, QString> firstBlock(QByteArrayView text) {
    QMap<QByteArray, QString> fields;
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        if (line.trimmed().isEmpty()) {
            // Blank lines ahead of the first field are skipped; the first one after a field ends
            // the block.
            if (!fields.isEmpty())
                break;
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        // When a key is repeated within the block, its first value stays.
        if (!fields.contains(key))
            fields.insert(key, QString::fromUtf8(line.mid(colon + 1).trimmed()));
    }
    return fields;
}

} // namespace

Processor parseCpuinfo(QByteArrayView cpuinfo) {
    const auto f = firstBlock(cpuinfo);
    Processor p;
    p.vendor = f.value("vendor_id");
    p.identifier = f.value("model name");
    // A missing model or stepping leaves its place blank; without a family the identifier stays
    // empty.
    if (p.identifier.isEmpty() && f.contains("cpu family"))
        p.identifier = QStringLiteral("Family %1 Model %2 Stepping %3")
                           .arg(f.value("cpu family"), f.value("model"), f.value("stepping"));
    return p;
}

QString processorTypeOf(const QString& machine) {
    if (machine == QLatin1String("x86_64"))
        return QStringLiteral("8664");
    if (machine == QLatin1String("i386") || machine == QLatin1String("i486"))
        return machine.mid(1);
    // An i686 also reports 586.
    if (machine == QLatin1String("i586") || machine == QLatin1String("i686"))
        return QStringLiteral("586");
    return machine;
}

} // namespace platform
