#pragma once

#include "info/detaillistwindow.h"
#include "platform/platform.h"

#include <optional>

namespace info {

// The detail lists the system information window opens.
enum class Detail { StartUp, Memory, RunningProcesses, DiskDrives, Desktop };

// Sets the window's caption, layout, headers and mode marker for a list, and fills it; the
// memory details show the memory status the information window read last.
void openDetail(DetailListWindow& window, Detail detail, const platform::Platform& p,
                const std::optional<platform::MemoryStatus>& memory);

void listStartUp(DetailListWindow& window, platform::MachineFacts& machine);
void listMemoryInfo(DetailListWindow& window, const platform::Platform& p,
                    const std::optional<platform::MemoryStatus>& memory);
// The drives mounted now, each with its type.
void listDrives(DetailListWindow& window, platform::Drives& drives);
void listDesktopSettings(DetailListWindow& window, platform::MachineFacts& machine);

} // namespace info
