/*
 * Takes wall-clock time from Qt and uptime from the kernel, and sleeps by blocking the calling
 * thread.
 */
#include "platform/linux/linuxclock.h"

#include <QThread>
#include <ctime>

namespace platform {

QDateTime LinuxClock::now() {
    return QDateTime::currentDateTime();
}

std::uint32_t LinuxClock::msSinceBoot() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts); // counts the time asleep too
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000U +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000U;
    // Only the low 32 bits are kept, so the count wraps to 0 after 2^32 ms, about 49.7 days.
    return static_cast<std::uint32_t>(ms);
}

void LinuxClock::sleep(int ms) {
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace platform
