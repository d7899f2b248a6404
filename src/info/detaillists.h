#pragma once

#include "info/detaillistwindow.h"
#include "platform/platform.h"

#include <optional>

namespace info {

// The detail lists the system information window opens.
enum class Detail { StartUp, Memory, RunningProcesses, DiskDrives, Desktop };

// What the lists are filled from besides the machine.
struct DetailSources {
    QStringList driveList;
    // The memory status the information window read last.
    std::optional<platform::MemoryStatus> memory;
};

// Sets the window's caption, layout, headers and mode marker for a list, and fills it.
void openDetail(DetailListWindow& window, Detail detail, const platform::Platform& p,
                const DetailSources& sources);

void listStartUp(DetailListWindow& window, platform::MachineFacts& machine);
void listMemoryInfo(DetailListWindow& window, const platform::Platform& p,
                    const std::optional<platform::MemoryStatus>& memory);
void listDrives(DetailListWindow& window, platform::Drives& drives, const QStringList& driveList);
void listDesktopSettings(DetailListWindow& window, platform::MachineFacts& machine);

} // namespace info
