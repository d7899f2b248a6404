#pragma once

#include "platform/platform.h"

#include <QStringList>

// The drive information report: geometry, size, use, cluster size, volume name, serial
// number and file system of one drive, given by its root ("C:\").
namespace info {

// The report's lines, or the single line "Unable to Get Info" when the space query fails.
QStringList driveReportLines(platform::Drives& drives, const QString& drive);

// The report in a message box, after asking for a medium or checking the network.
void showDriveReport(const platform::Platform& p, const QString& drive);

// What the report does to the detail window's third list.
struct ListReport {
    enum Action { Leave, Append, Replace } action = Leave;
    QStringList lines;
};
ListReport listDriveReport(const platform::Platform& p, const QString& drive);

} // namespace info
