#pragma once

#include "platform/processes.h"

#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace probes {

// nullopt when no snapshot could be taken; the tick then skips the rest of its refresh.
std::optional<std::int16_t> countProcesses(platform::Processes& processes);

// The message listing every running program's path under a title with their count;
// nullopt when no snapshot could be taken.
struct ProcessMessage {
    QString title;
    QString text;
};
std::optional<ProcessMessage> runningProcessesMessage(platform::Processes& processes);

// A path split after its last '/': "/usr/bin/" and "bash". A name that is not a path from the
// root is all name.
struct PathParts {
    QString folder;
    QString name;
};
PathParts splitPath(const QString& path);

struct ListRow {
    QString text;
    std::uint32_t data = 0; // the process id, for the threads layout
};

// One row per process: names in the first list, folders in the second.
struct NameFolderRows {
    std::vector<ListRow> names;
    std::vector<ListRow> folders;
};
NameFolderRows listProcessesByFolder(platform::Processes& processes);

// One row per process: " 5   bash", carrying the process id.
std::vector<ListRow> listProcessesByThreads(platform::Processes& processes);

// The modules of one process, names and " use    size" texts in corresponding rows;
// nullopt when no snapshot of it could be taken.
struct ModuleRows {
    QStringList names;
    QStringList figures;
};
std::optional<ModuleRows> listModules(platform::Processes& processes, std::uint32_t pid);

} // namespace probes
