// The settings store's memory for a large file: what it holds once it has read the file, and
// its peak while it writes one key to it, each against the file's size. Two shapes: a
// reminder store (many short lines) and a settings file of long values.
// Usage: store_memory [MiB ...]   (default 45, the size the store was seen to take 9 times)
#include "linux/inisettingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>

namespace {

// A figure of /proc/self/status, in KiB.
long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field)))
                .trimmed()
                .split(' ')[0]
                .toLong();
    }
    return -1;
}

// Resident now, with what was freed given back first.
long residentKiB() {
    malloc_trim(0);
    return statusKiB("VmRSS:");
}

// Starts the peak (VmHWM) again from what is resident now.
void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Shape {
    const char* what;
    const char* app;
    const char* section;
    QByteArray (*line)(qint64 i);
};

const Shape kShapes[] = {
    {"reminders", "Quillet", "Reminders",
     [](qint64 i) {
         return QByteArray::number(200001010000LL + i) + "=NReminder number " +
                QByteArray::number(i) + '\n';
     }},
    {"long values", "Pelmo", "Fonts",
     [](qint64 i) {
         return "Font%20" + QByteArray::number(i) + "=\"" + QByteArray(200, 'x') + "\"\n";
     }},
};

void measure(const Shape& shape, qint64 bytes) {
    QTemporaryDir dir;
    platform::IniSettingsStore store(dir.path());
    {
        QFile file(store.fileFor(QLatin1String(shape.app)));
        if (!file.open(QIODevice::WriteOnly))
            return;
        qint64 written = file.write("[" + QByteArray(shape.section) + "]\n");
        for (qint64 i = 0; written < bytes; ++i)
            written += file.write(shape.line(i));
    }
    const double size = static_cast<double>(QFile(store.fileFor(QLatin1String(shape.app))).size());
    const long before = residentKiB();
    (void)store.read(QLatin1String(shape.app), QLatin1String(shape.section), QStringLiteral("none"),
                     QString());
    const double held = static_cast<double>(residentKiB() - before) * 1024;
    resetPeak();
    const long base = statusKiB("VmRSS:");
    (void)store.write(QLatin1String(shape.app), QLatin1String(shape.section),
                      QStringLiteral("added"), QStringLiteral("Nnew"));
    const double peak = static_cast<double>(statusKiB("VmHWM:") - base) * 1024;
    constexpr double kMiB = 1024.0 * 1024.0;
    std::printf("%-12s file %6.1f MiB  held %6.1f MiB (%4.2f x)  write peak +%6.1f MiB (%4.2f x)\n",
                shape.what, size / kMiB, held / kMiB, held / size, peak / kMiB, peak / size);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QList<qint64> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toLongLong() * 1024 * 1024);
    if (sizes.isEmpty())
        sizes.append(qint64{45} * 1024 * 1024);
    for (const qint64 bytes : sizes) {
        for (const Shape& shape : kShapes)
            measure(shape, bytes);
    }
    return 0;
}
