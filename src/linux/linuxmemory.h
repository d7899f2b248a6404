#pragma once

#include "linux/procfiles.h"
#include "platform/memory.h"

#include <QString>

namespace platform {

// Memory status from meminfo: what is available now, the load as its complement.
class LinuxMemory : public Memory {
  public:
    explicit LinuxMemory(const QString& procRoot = QStringLiteral("/proc"));
    std::optional<MemoryStatus> status() override;

  private:
    KeptProcFile meminfo_;
};

} // namespace platform
