#include "info/detaillists.h"

#include "info/detailrows.h"
#include "probes/processwalk.h"
#include "probes/statistics.h"

namespace info {

namespace {

using Layout = DetailListWindow::Layout;
using Marker = DetailListWindow::Marker;

struct DetailLook {
    Detail detail;
    const char* caption;
    Layout layout;
    std::array<const char*, 3> headers;
    Marker marker;
};

constexpr std::array<DetailLook, 5> kDetails = {{
    {Detail::StartUp,
     "Programs Loading At StartUp",
     Layout::TwoColumns,
     {"Program Name", "Name of Program File", nullptr},
     Marker::Ok},
    {Detail::Memory,
     "Memory Usage Info",
     Layout::Memory,
     {"Thread Count of Process(Click)", "Module Name", "Use Count/Size Module"},
     Marker::Mod},
    {Detail::RunningProcesses,
     "Running Processes",
     Layout::TwoColumns,
     {"Process Name", "Path of Program", nullptr},
     Marker::Ok},
    {Detail::DiskDrives,
     "Disk Drive Info (Click Letter for Details)",
     Layout::ThreeColumns,
     {"Drive Letter ", "Type of Drive", "Drive Info"},
     Marker::Disk},
    {Detail::Desktop,
     "Some DeskTop Settings",
     Layout::TwoColumns,
     {"Item", "Setting", nullptr},
     Marker::Ok},
}};

void fillColumns(DetailListWindow& w, const Columns& c, DetailListWindow::ListIndex left,
                 DetailListWindow::ListIndex right) {
    w.fill(left, c.left);
    w.fill(right, c.right);
}

} // namespace

void openDetail(DetailListWindow& window, Detail detail, const platform::Platform& p,
                const std::optional<platform::MemoryStatus>& memory) {
    const auto look = std::find_if(kDetails.begin(), kDetails.end(),
                                   [detail](const DetailLook& s) { return s.detail == detail; });
    window.setWindowTitle(QLatin1String(look->caption));
    window.arrange(look->layout);
    QStringList headers;
    for (const char* h : look->headers) {
        if (h != nullptr)
            headers.append(QLatin1String(h));
    }
    window.setHeaders(headers, detail == Detail::Memory ? QStringList{QStringLiteral("Memory Info"),
                                                                      QStringLiteral("Item")}
                                                        : QStringList{});
    window.setMarker(look->marker);
    switch (detail) {
    case Detail::StartUp:
        listStartUp(window, p.machine);
        break;
    case Detail::Memory:
        listMemoryInfo(window, p, memory);
        window.fill(DetailListWindow::UpperLeft, probes::listProcessesByThreads(p.processes));
        break;
    case Detail::RunningProcesses: {
        const probes::NameFolderRows rows = probes::listProcessesByFolder(p.processes);
        window.fill(DetailListWindow::UpperLeft, rows.names);
        window.fill(DetailListWindow::UpperMiddle, rows.folders);
        break;
    }
    case Detail::DiskDrives:
        listDrives(window, p.drives);
        break;
    case Detail::Desktop:
        listDesktopSettings(window, p.machine);
        break;
    }
    window.speakRows();
}

void listStartUp(DetailListWindow& window, platform::MachineFacts& machine) {
    fillColumns(window, startupRows(machine.startupPrograms()), DetailListWindow::UpperLeft,
                DetailListWindow::UpperMiddle);
}

void listMemoryInfo(DetailListWindow& window, const platform::Platform& p,
                    const std::optional<platform::MemoryStatus>& memory) {
    const std::int64_t swap = probes::readStatData(p.counters, QStringLiteral("VMM\\cpgSwapfile"));
    const std::int64_t inUse =
        probes::readStatData(p.counters, QStringLiteral("VMM\\cpgSwapfileInUse"));
    fillColumns(window, memoryRows(memory, swap, inUse), DetailListWindow::LowerLeft,
                DetailListWindow::LowerRight);
}

void listDrives(DetailListWindow& window, platform::Drives& drives) {
    const QStringList driveList = drives.driveList();
    QStringList types;
    for (const QString& entry : driveList)
        types.append(driveTypeText(drives.driveType(driveRoot(entry))));
    window.fill(DetailListWindow::UpperLeft, driveList);
    window.fill(DetailListWindow::UpperMiddle, types);
}

void listDesktopSettings(DetailListWindow& window, platform::MachineFacts& machine) {
    fillColumns(window, desktopRows(machine), DetailListWindow::UpperLeft,
                DetailListWindow::UpperMiddle);
}

} // namespace info
