/*
 * Turns platform facts into the text of the detail lists and the keyboard message. The row
 * builders append to a left and a right column in step, so that equal positions describe the same
 * thing. Missing facts become a fallback word or are left out, and the functions keep no state
 * between calls. The drive helpers cut their text from the first two characters of a drive entry
 * or root.
 */
#include "info/detailrows.h"

#include "info/summarytext.h"
#include "text/numbertext.h"

#include <array>

namespace info {

Columns startupRows(const std::vector<platform::StartupProgram>& programs) {
    Columns c;
    for (const platform::StartupProgram& p : programs) {
        c.left.append(p.name);
        c.right.append(p.command);
    }
    return c;
}

// Gives seven rows with a memory status and two without. Each figure on the left needs its label
// at the same place on the right, so add or move both together.
Columns memoryRows(const std::optional<platform::MemoryStatus>& m, std::int64_t swapBytes,
                   std::int64_t swapInUseBytes) {
    Columns c;
    if (m) {
        c.left << text::blankLed(static_cast<qint64>(m->memoryLoad)) + QStringLiteral(" Percent")
               << kilobytesText(m->totalPhys, u"#,### K")
               << kilobytesText(m->availPhys, u"#,##0 K")
               // Without swap these are zero, shown as such rather than blank.
               << kilobytesText(m->totalPageFile, u"#,##0 K")
               << kilobytesText(m->availPageFile, u"#,##0 K");
        c.right << QStringLiteral("Physical Memory Currently in Use")
                << QStringLiteral("Total Physical Memory Being Managed by Windows")
                << QStringLiteral("Total Physical Memory NOT in Use")
                << QStringLiteral("Current Total Swap File Space Available")
                << QStringLiteral("Available Swap File Space NOT in Use");
    }
    // The swap arguments are bytes and the division drops the remainder: 134217728 becomes 131072
    // K, while 1536 becomes 1 K.
    c.left << text::blankLed(static_cast<qint64>(swapBytes / 1024)) + QStringLiteral(" K")
           << text::blankLed(static_cast<qint64>(swapInUseBytes / 1024)) + QStringLiteral(" K");
    c.right << QStringLiteral("Current Swap File Size")
            << QStringLiteral("Swap File that is in Current Actual Use");
    return c;
}

QString driveTypeText(platform::DriveType type) {
    using platform::DriveType;
    switch (type) {
    case DriveType::Removable:
        return QStringLiteral("Floppy or other Removable");
    case DriveType::Fixed:
        return QStringLiteral("Hard Drive or other Local");
    case DriveType::Remote:
        return QStringLiteral("Network or other Remote");
    case DriveType::CdRom:
        return QStringLiteral("CD Rom");
    case DriveType::RamDisk:
        return QStringLiteral("Ram Drive");
    // Catches the remaining drive types, so the type column still gets a row for such a drive and
    // stays level with the letters.
    default:
        return QStringLiteral("Unable to Determine");
    }
}

// Keeps the first two characters, so a root such as "c:\" passes through unchanged.
QString driveRoot(const QString& entry) {
    return entry.left(2) + QLatin1Char('\\');
}

QString driveReportHeader(const QString& root) {
    return QStringLiteral("Drive ") + root.left(2).toUpper() + QStringLiteral(" Info");
}

// The table's order is the order shown. "Default" stands in just for a missing value; a setting
// that exists but is empty shows as empty.
Columns desktopRows(platform::MachineFacts& machine) {
    using platform::DesktopValue;
    struct Row {
        const char* name;
        DesktopValue value;
    };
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
        c.right.append(machine.desktopSetting(r.value).value_or(QStringLiteral("Default")));
    }
    return c;
}

namespace {

// Only a lock that is on and whose key is not held down at the moment reads as on.
QString lockText(const std::optional<platform::LockKey>& k) {
    if (!k)
        return QStringLiteral("Unknown");
    return k->on && !k->held ? QStringLiteral("ON") : QStringLiteral("OFF");
}

} // namespace

// Key repeat has three outcomes: both figures stay "Unknown" when it could not be read, both say
// "Off" when it is disabled, and otherwise they come from the delay and the interval.
QString keyboardMessage(const platform::KeyboardState& k) {
    QString delay = QStringLiteral("Unknown");
    QString speed = QStringLiteral("Unknown");
    if (k.repeat && !k.repeat->enabled) {
        delay = speed = QStringLiteral("Off");
    } else if (k.repeat) {
        delay = QStringLiteral("%1 ms").arg(k.repeat->delayMs);
        // The interval between repeats is turned into a rate with three significant digits: 33 ms
        // gives 1000 / 33, shown as 30.3 per second. An interval of zero has no rate and would
        // divide by zero.
        speed = k.repeat->intervalMs > 0
                    ? QStringLiteral("%1 per second").arg(1000.0 / k.repeat->intervalMs, 0, 'g', 3)
                    : QStringLiteral("Unknown");
    }
    return QStringList{QStringLiteral("Caps Lock is   ") + lockText(k.caps),
                       QStringLiteral("Num Lock is    ") + lockText(k.num),
                       QStringLiteral("Scroll Lock is  ") + lockText(k.scroll),
                       QStringLiteral("KeyBoard Delay is   ") + delay,
                       QStringLiteral("KeyBoard Speed is  ") + speed}
        .join(QStringLiteral("\n\r"));
}

} // namespace info
