#pragma once

#include "platform/drives.h"
#include "platform/machinefacts.h"
#include "platform/memory.h"

#include <QStringList>
#include <cstdint>
#include <optional>

// What the detail lists show, row by row, as pairs of corresponding columns.
namespace info {

struct Columns {
    QStringList left;
    QStringList right;
};

// Program names and their command lines.
Columns startupRows(const std::vector<platform::StartupProgram>& programs);

// The memory figures (left) beside what they are (right); the five figures of the memory
// status are left out when it could not be read.
Columns memoryRows(const std::optional<platform::MemoryStatus>& m, std::int64_t swapBytes,
                   std::int64_t swapInUseBytes);

QString driveTypeText(platform::DriveType type);
// "c:\" for the drive list entry "c: [/]".
QString driveRoot(const QString& entry);
// "Drive C: Info" over a drive's report.
QString driveReportHeader(const QString& root);

// The value names and the values, "Default" where the desktop has none.
Columns desktopRows(platform::MachineFacts& machine);

// The lock keys and key repeat, five lines parted by LF CR.
QString keyboardMessage(const platform::KeyboardState& k);

} // namespace info
