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
     QT_TRANSLATE_NOOP("info::DetailListWindow", "Programs Loading At StartUp"),
     Layout::TwoColumns,
     {QT_TRANSLATE_NOOP("info::DetailListWindow", "Program Name"),
      QT_TRANSLATE_NOOP("info::DetailListWindow", "Name of Program File"), nullptr},
     Marker::Ok},
    {Detail::Memory,
     QT_TRANSLATE_NOOP("info::DetailListWindow", "Memory Usage Info"),
     Layout::Memory,
     {QT_TRANSLATE_NOOP("info::DetailListWindow", "Thread Count of Process(Click)"),
      QT_TRANSLATE_NOOP("info::DetailListWindow", "Module Name"),
      QT_TRANSLATE_NOOP("info::DetailListWindow", "Use Count/Size Module")},
     Marker::Mod},
    {Detail::RunningProcesses,
     QT_TRANSLATE_NOOP("info::DetailListWindow", "Running Processes"),
     Layout::TwoColumns,
     {QT_TRANSLATE_NOOP("info::DetailListWindow", "Process Name"),
      QT_TRANSLATE_NOOP("info::DetailListWindow", "Path of Program"), nullptr},
     Marker::Ok},
    {Detail::DiskDrives,
     QT_TRANSLATE_NOOP("info::DetailListWindow", "Disk Drive Info (Click Letter for Details)"),
     Layout::ThreeColumns,
     {QT_TRANSLATE_NOOP("info::DetailListWindow", "Drive Letter "),
      QT_TRANSLATE_NOOP("info::DetailListWindow", "Type of Drive"),
      QT_TRANSLATE_NOOP("info::DetailListWindow", "Drive Info")},
     Marker::Disk},
    {Detail::Desktop,
     QT_TRANSLATE_NOOP("info::DetailListWindow", "Some DeskTop Settings"),
     Layout::TwoColumns,
     {QT_TRANSLATE_NOOP("info::DetailListWindow", "Item"),
      QT_TRANSLATE_NOOP("info::DetailListWindow", "Setting"), nullptr},
     Marker::Ok},
}};

// Row i on the left belongs to row i on the right; both columns must be equally long, or the
// window will not select them in step.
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
    window.setWindowTitle(DetailListWindow::tr(look->caption));
    window.arrange(look->layout);
    QStringList headers;
    for (const char* h : look->headers) {
        if (h != nullptr)
            headers.append(DetailListWindow::tr(h));
    }
    window.setHeaders(headers, detail == Detail::Memory
                                   ? QStringList{DetailListWindow::tr("Memory Info"),
                                                 DetailListWindow::tr("Item")}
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

// Both counters are taken as bytes; memoryRows divides them by 1024. Without a memory status the
// two swap rows still appear.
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
    QStringList roots;
    QStringList types;
    for (const QString& entry : driveList) {
        roots.append(driveRoot(entry));
        types.append(driveTypeText(drives.driveType(roots.back())));
    }
    // A row carries its drive's root, which a press on it reports on.
    window.fill(DetailListWindow::UpperLeft, driveList, roots);
    window.fill(DetailListWindow::UpperMiddle, types);
}

void listDesktopSettings(DetailListWindow& window, platform::MachineFacts& machine) {
    fillColumns(window, desktopRows(machine), DetailListWindow::UpperLeft,
                DetailListWindow::UpperMiddle);
}

} // namespace info
