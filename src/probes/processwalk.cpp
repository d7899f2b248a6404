/*
 * Turns snapshots of the running processes into text and rows ready for a message box or for
 * lists. Each function queries the Processes object itself and keeps nothing between calls, so the
 * results of two calls may describe different moments. Paths are trimmed before use, and the two
 * process lists take their names through splitPath. Without a snapshot these two lists come back
 * empty, while the other queries answer nullopt.
 */
#include "probes/processwalk.h"

#include "text/numbertext.h"
#include "text/oneline.h"

#include <QCoreApplication>

#include <limits>

namespace probes {

std::optional<std::int16_t> countProcesses(platform::Processes& processes) {
    const auto n = processes.count();
    if (!n)
        return std::nullopt;
    // Clamped before narrowing: a count of 40000 gives 32767, where a bare cast would come out
    // negative.
    return static_cast<std::int16_t>(std::min(*n, int{std::numeric_limits<std::int16_t>::max()}));
}

std::optional<ProcessMessage> runningProcessesMessage(platform::Processes& processes) {
    const auto all = processes.processes();
    if (!all)
        return std::nullopt;
    ProcessMessage m;
    for (const platform::ProcessRecord& r : *all)
        m.text += QLatin1Char('\n') + text::oneLine(r.path.trimmed());
    m.title = text::blankLed(static_cast<qint64>(all->size())) +
              QCoreApplication::translate("probes::ProcessMessage", " Running Processes");
    return m;
}

PathParts splitPath(const QString& path) {
    // A program whose file cannot be read goes by its name, which may hold a '/' of its own
    // (the kernel's "kworker/0:1"): only a path from the root has folders.
    if (!path.startsWith(QLatin1Char('/')))
        return {QString(), path};
    // The path starts with '/', so a slash is certain to be found and the folder part keeps it.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(slash + 1), path.mid(slash + 1)};
}

NameFolderRows listProcessesByFolder(platform::Processes& processes) {
    NameFolderRows rows;
    const auto all = processes.processes();
    if (!all)
        return rows;
    for (const platform::ProcessRecord& r : *all) {
        const PathParts parts = splitPath(r.path.trimmed());
        // Both lists get a row even when the folder is empty, so equal indexes mean the same
        // process.
        rows.names.push_back({parts.name, r.pid});
        rows.folders.push_back({parts.folder, r.pid});
    }
    return rows;
}

std::vector<ListRow> listProcessesByThreads(platform::Processes& processes) {
    std::vector<ListRow> rows;
    const auto all = processes.processes();
    if (!all)
        return rows;
    for (const platform::ProcessRecord& r : *all) {
        rows.push_back({QLatin1Char(' ') + QString::number(r.threads) + QStringLiteral("   ") +
                            splitPath(r.path.trimmed()).name,
                        r.pid});
    }
    return rows;
}

std::optional<ModuleRows> listModules(platform::Processes& processes, std::uint32_t pid) {
    const auto modules = processes.modules(pid);
    if (!modules)
        return std::nullopt;
    ModuleRows rows;
    for (const platform::ModuleRecord& m : *modules) {
        const QString uses = QLatin1Char(' ') + QString::number(m.useCount) + QStringLiteral("   ");
        rows.names.append(m.name);
        // A one-digit count gets two more leading blanks to line up with two-digit ones: 5 gives "
        // 5    1200" and 12 gives " 12    1200" for a size of 1200.
        rows.figures.append((m.useCount <= 9 ? QStringLiteral("  ") : QString()) + uses +
                            QLatin1Char(' ') + QString::number(m.size));
    }
    return rows;
}

} // namespace probes
