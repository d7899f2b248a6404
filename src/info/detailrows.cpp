/*
 * Builds the contents of the detail lists as two parallel columns, along with short texts for
 * drives and the keyboard. A row builder appends to left and right in step, because entry 3 of one
 * column belongs to entry 3 of the other and nothing else ties them together. The figures come in
 * as arguments, except for the desktop settings, which are read from the machine while the rows
 * are built. No state is kept between calls, so each call starts from empty columns.
 */
#include "info/detailrows.h"

#include "info/summarytext.h"
#include "text/numbertext.h"

#include <QCoreApplication>
#include <array>

namespace info {

// Keeps the order of the programs given, and an empty vector gives two empty columns. Each pass
// must append to both sides, or later names would stand beside another program's command.
Columns startupRows(const std::vector<platform::StartupProgram>& programs) {
    Columns c;
    for (const platform::StartupProgram& p : programs) {
        c.left.append(p.name);
        c.right.append(p.command);
    }
    return c;
}

// Gives seven rows when the memory status is there and two when it is not. The swap figures arrive
// as separate byte counts, so they do not depend on the status.
Columns memoryRows(const std::optional<platform::MemoryStatus>& m, std::int64_t swapBytes,
                   std::int64_t swapInUseBytes) {
    Columns c;
    if (m) {
        c.left << text::blankLed(static_cast<qint64>(m->memoryLoad)) +
                      QCoreApplication::translate("info::DetailListWindow", " Percent")
               << kilobytesText(m->totalPhys, u"#,### K")
               << kilobytesText(m->availPhys, u"#,##0 K")
               // Without swap these are zero, shown as such rather than blank.
               << kilobytesText(m->totalPageFile, u"#,##0 K")
               << kilobytesText(m->availPageFile, u"#,##0 K");
        // These captions are matched to the five figures above by position alone: moving or adding
        // one means doing the same on the other side.
        c.right << QCoreApplication::translate("info::DetailListWindow",
                                               "Physical Memory Currently in Use")
                << QCoreApplication::translate("info::DetailListWindow",
                                               "Total Physical Memory Being Managed by Windows")
                << QCoreApplication::translate("info::DetailListWindow",
                                               "Total Physical Memory NOT in Use")
                << QCoreApplication::translate("info::DetailListWindow",
                                               "Current Total Swap File Space Available")
                << QCoreApplication::translate("info::DetailListWindow",
                                               "Available Swap File Space NOT in Use");
    }
    // Integer division drops a started kilobyte: 1536 bytes are shown as 1 K. Both rows stand
    // outside the test above and so come last in either case.
    c.left << text::blankLed(static_cast<qint64>(swapBytes / 1024)) + QStringLiteral(" K")
           << text::blankLed(static_cast<qint64>(swapInUseBytes / 1024)) + QStringLiteral(" K");
    c.right << QCoreApplication::translate("info::DetailListWindow", "Current Swap File Size")
            << QCoreApplication::translate("info::DetailListWindow",
                                           "Swap File that is in Current Actual Use");
    return c;
}

QString driveTypeText(platform::DriveType type) {
    using platform::DriveType;
    switch (type) {
    case DriveType::Removable:
        return QCoreApplication::translate("info::DetailListWindow", "Floppy or other Removable");
    case DriveType::Fixed:
        return QCoreApplication::translate("info::DetailListWindow", "Hard Drive or other Local");
    case DriveType::Remote:
        return QCoreApplication::translate("info::DetailListWindow", "Network or other Remote");
    case DriveType::CdRom:
        return QCoreApplication::translate("info::DetailListWindow", "CD Rom");
    case DriveType::RamDisk:
        return QCoreApplication::translate("info::DetailListWindow", "Ram Drive");
    // A type without a case of its own ends here, so a new enumerator gets this text until it is
    // given one.
    default:
        return QCoreApplication::translate("info::DetailListWindow", "Unable to Determine");
    }
}

// The letter keeps the case it has in the entry. An entry shorter than two characters is taken
// whole, so an empty one gives just the backslash.
QString driveRoot(const QString& entry) {
    return entry.left(2) + QLatin1Char('\\');
}

// Cutting to two characters drops the backslash of the root before the letter is put in capitals.
QString driveReportHeader(const QString& root) {
    return QCoreApplication::translate("info::DriveReport", "Drive %1 Info")
        .arg(root.left(2).toUpper());
}

Columns desktopRows(platform::MachineFacts& machine) {
    using platform::DesktopValue;
    struct Row {
        const char* name;
        DesktopValue value;
    };
    // The order here is the order of the rows. The names are shown as they stand, without
    // translation.
    static constexpr std::array<Row, 7> rows = {{
        {"BorderWidth", DesktopValue::BorderWidth},
        {"CursorBlinkRate", DesktopValue::CursorBlinkRate},
        {"MenuShowDelay", DesktopValue::MenuShowDelay},
        {"Pattern", DesktopValue::Pattern},
        {"Wallpaper", DesktopValue::Wallpaper},
        {"ScreenSaveTimeOut", DesktopValue::ScreenSaveTimeOut},
        {"DoubleClickSpeed", DesktopValue::DoubleClickSpeed},
    }};
    Columns c;
    for (const Row& r : rows) {
        c.left.append(QLatin1String(r.name));
        // Only a setting that is missing becomes "Default"; one that is present but empty stays an
        // empty text.
        c.right.append(machine.desktopSetting(r.value).value_or(
            QCoreApplication::translate("info::DetailListWindow", "Default")));
    }
    return c;
}

namespace {

// Only a lock that is on and whose key is not held down at the moment reads as on.
QString lockText(const std::optional<platform::LockKey>& k) {
    // A key whose state could not be read is kept apart from one that is off.
    if (!k)
        return QCoreApplication::translate("info::SystemInfoWindow", "Unknown");
    return k->on && !k->held ? QCoreApplication::translate("info::SystemInfoWindow", "ON")
                             : QCoreApplication::translate("info::SystemInfoWindow", "OFF");
}

} // namespace

// Delay and speed start as "Unknown" and keep that text when the repeat settings could not be
// read.
QString keyboardMessage(const platform::KeyboardState& k) {
    QString delay = QCoreApplication::translate("info::SystemInfoWindow", "Unknown");
    QString speed = QCoreApplication::translate("info::SystemInfoWindow", "Unknown");
    // Repeat that is switched off wins over its figures: both lines say "Off", whatever delay and
    // interval are stored.
    if (k.repeat && !k.repeat->enabled) {
        delay = speed = QCoreApplication::translate("info::SystemInfoWindow", "Off");
    } else if (k.repeat) {
        delay =
            QCoreApplication::translate("info::SystemInfoWindow", "%1 ms").arg(k.repeat->delayMs);
        // The rate is the number of intervals in a second, to three significant digits: 40 ms
        // gives 25 per second, 33 ms gives 30.3. An interval of zero or less has no rate, and the
        // test also keeps it out of the division.
        speed = k.repeat->intervalMs > 0
                    ? QCoreApplication::translate("info::SystemInfoWindow", "%1 per second")
                          .arg(1000.0 / k.repeat->intervalMs, 0, 'g', 3)
                    : QCoreApplication::translate("info::SystemInfoWindow", "Unknown");
    }
    // The separator goes only between the lines, so the text does not end in a line break.
    return QStringList{
        QCoreApplication::translate("info::SystemInfoWindow", "Caps Lock is   ") + lockText(k.caps),
        QCoreApplication::translate("info::SystemInfoWindow", "Num Lock is    ") + lockText(k.num),
        QCoreApplication::translate("info::SystemInfoWindow", "Scroll Lock is  ") +
            lockText(k.scroll),
        QCoreApplication::translate("info::SystemInfoWindow", "KeyBoard Delay is   ") + delay,
        QCoreApplication::translate("info::SystemInfoWindow", "KeyBoard Speed is  ") + speed}
        .join(QStringLiteral("\n\r"));
}

} // namespace info
