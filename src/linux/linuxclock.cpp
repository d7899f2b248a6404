#include "linux/linuxclock.h"

#include <QThread>
#include <ctime>

namespace platform {

namespace {

const QString kZoneFile = QStringLiteral("/etc/localtime");
const QByteArray kZoneByFile = QByteArrayLiteral(":/etc/localtime");

} // namespace

LinuxClock::LinuxClock() {
    // Without TZ the C library checks /etc/localtime again at every local time conversion (a
    // stat per tick). Named in TZ, the zone is read once; a change of the file, or of the link
    // to it in /etc, has it read again.
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", kZoneByFile);
    tzset();
    zoneWatch_.addPaths({kZoneFile, QStringLiteral("/etc")});
    QObject::connect(&zoneWatch_, &QFileSystemWatcher::fileChanged, [this] { rereadZone(); });
    QObject::connect(&zoneWatch_, &QFileSystemWatcher::directoryChanged, [this] { rereadZone(); });
}

void LinuxClock::rereadZone() {
    // The C library reads the zone again only when TZ changes.
    qunsetenv("TZ");
    tzset();
    qputenv("TZ", kZoneByFile);
    tzset();
    if (!zoneWatch_.files().contains(kZoneFile))
        zoneWatch_.addPath(kZoneFile); // a replaced file ends its watch
}

QDateTime LinuxClock::now() {
    return QDateTime::currentDateTime();
}

std::uint32_t LinuxClock::msSinceBoot() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts); // counts the time asleep too
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000U +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000U;
    return static_cast<std::uint32_t>(ms);
}

void LinuxClock::sleep(int ms) {
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace platform
