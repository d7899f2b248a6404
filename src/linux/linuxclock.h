/*
 * Gives wall time, wrapping 32-bit milliseconds since boot and sleep, with watches that renew the
 * cached time zone.
 */
#pragma once

#include "platform/clock.h"

#include <QFileSystemWatcher>

namespace platform {

class LinuxClock : public Clock {
  public:
    LinuxClock();
    QDateTime now() override;
    std::uint32_t msSinceBoot() override;
    void sleep(int ms) override;

  private:
    void rereadZone();
    QFileSystemWatcher zoneWatch_;
};

} // namespace platform
