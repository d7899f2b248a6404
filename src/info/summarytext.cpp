/*
 * Turns machine facts into the caption texts of the summary, and a free percentage into the colour
 * of its bar. The functions keep no state and read nothing from the machine, so equal arguments
 * give equal texts in one language. Byte counts of memory, swap and cache all pass through
 * kilobytesText, which the detail lists use as well. How a missing fact looks depends on the row:
 * a word, a sentence or a blank.
 */
#include "info/summarytext.h"

#include "platform/palette.h"
#include "text/datetimepattern.h"
#include "text/numberpattern.h"
#include "text/oneline.h"

#include <QCoreApplication>

namespace info {

// Kept in one place so that the rows using it share a single translated word.
QString unknownValue() {
    return QCoreApplication::translate("info::SystemInfoWindow", "unknown");
}

// The comparison with 586 comes after the parts are joined, so a 586 with an identifier or a
// vendor keeps its full text and only a bare one is replaced.
QString processorText(const platform::Processor& cpu) {
    QString text = cpu.type;
    for (const QString& part : {cpu.identifier, cpu.vendor}) {
        if (!part.isEmpty())
            text += QLatin1Char(' ') + part;
    }
    return text == QLatin1String("586")
               ? QCoreApplication::translate("info::SystemInfoWindow", "Pentium Class or Newer")
               : text;
}

// The division is done in whole numbers before formatting, so a started kilobyte is dropped and
// not rounded up: 2047 bytes are 1, not 2.
QString kilobytesText(std::uint64_t bytes, const char16_t* pattern) {
    const std::uint64_t whole = bytes / 1024;
    return text::formatNumber(static_cast<double>(whole), pattern);
}

QString resolutionText(QSize pixels) {
    return QCoreApplication::translate("info::SystemInfoWindow", "%1 x %2 Pixels")
        .arg(pixels.width())
        .arg(pixels.height());
}

namespace {

// The tests run from the deepest colour down, and their order matters because most are lower
// bounds. Depths of 9 to 14 bits thus count as 256 colours, while 15 and 4 must match exactly, so
// 5 to 7 and anything below 4 cannot be determined.
QString colourClass(int bits) {
    if (bits >= 32)
        return QCoreApplication::translate("info::SystemInfoWindow",
                                           "True Color: More Than 4.2 Billion Colors!");
    if (bits >= 24)
        return QCoreApplication::translate("info::SystemInfoWindow",
                                           "True Color: 16.7 Million Colors");
    if (bits >= 16)
        return QCoreApplication::translate("info::SystemInfoWindow", "High Color: 65,536 Colors");
    if (bits == 15)
        return QCoreApplication::translate("info::SystemInfoWindow", "High Color: 32,768 Colors");
    if (bits >= 8)
        return QCoreApplication::translate("info::SystemInfoWindow",
                                           "Standard Setting: 256 Colors");
    if (bits == 4)
        return QCoreApplication::translate("info::SystemInfoWindow", "VGA (Not Enough): 16 Colors");
    return QCoreApplication::translate("info::SystemInfoWindow", "Unable to Determine");
}

// A counter that cannot be read stays blank; a machine without swap is common here, and its
// zero is a figure.
QString kilobytes(std::optional<std::int64_t> bytes) {
    if (!bytes)
        return {};
    // A negative counter is raised to zero first, since the conversion to an unsigned number would
    // turn it into an enormous size.
    return kilobytesText(static_cast<std::uint64_t>(std::max<std::int64_t>(*bytes, 0)),
                         u"#######0");
}

} // namespace

QString colourText(std::optional<int> bits) {
    if (!bits)
        return QCoreApplication::translate("info::SystemInfoWindow", "XX Bit Unable to Determine");
    return QCoreApplication::translate("info::SystemInfoWindow", "%1 Bit %2")
        .arg(QString::number(*bits), colourClass(*bits));
}

// A missing shell reads "Shell=" followed by the word for an unknown value.
QString shellText(const std::optional<QString>& shell) {
    return QStringLiteral("Shell=") + text::oneLine(shell.value_or(unknownValue()));
}

QString tempText(const QString& folder) {
    return folder.isEmpty() ? QCoreApplication::translate("info::SystemInfoWindow",
                                                          "No TEMP Environment Variable Exists")
                            : text::oneLine(folder);
}

QString percentText(int percent) {
    return QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

MemoryTexts memoryTexts(const platform::MemoryStatus& m) {
    return {kilobytesText(m.totalPhys, u"#,###K"), kilobytesText(m.availPhys, u"##,##0K"),
            percentText(m.memoryLoad)};
}

// The figures are picked by counter name, so the text can go from the smallest size to the current
// one although the counters are stored in another order. An unread counter leaves a gap before its
// K.
QString diskCacheText(const CacheFigures& b, bool withMiddle) {
    if (withMiddle)
        return QCoreApplication::translate("info::SystemInfoWindow",
                                           "Min=%1K Mid=%2K Max=%3K Current=%4K")
            .arg(kilobytes(b[DiskCacheMin]), kilobytes(b[DiskCacheMid]), kilobytes(b[DiskCacheMac]),
                 kilobytes(b[DiskCache]));
    return QCoreApplication::translate("info::SystemInfoWindow",
                                       "Min: %1K   Max: %2K   Current: %3K")
        .arg(kilobytes(b[DiskCacheMin]), kilobytes(b[DiskCacheMac]), kilobytes(b[DiskCache]));
}

QString swapFileText(const CacheFigures& b) {
    return QCoreApplication::translate("info::SystemInfoWindow",
                                       "Current Size: %1K    In Actual Use: %2K  ")
        .arg(kilobytes(b[Swapfile]), kilobytes(b[SwapfileInUse]));
}

QString processesText(std::int64_t processes, std::int64_t threads) {
    return QCoreApplication::translate("info::SystemInfoWindow",
                                       "%1  Processes Running (%2 Threads)")
        .arg(processes)
        .arg(threads);
}

// The two switches are independent: the first affects only the time, the second only the order of
// day and month.
QString timeDateText(const QDateTime& now, bool clock24, bool dayFirst) {
    return text::formatDateTime(now, clock24 ? u"HH:MM" : u"h:mm A/P") + QStringLiteral("     ") +
           text::formatDateTime(now, dayFirst ? u"dd/mm/yy" : u"mm/dd/yy");
}

QString driveLettersText(const QStringList& driveList) {
    QStringList letters;
    for (const QString& entry : driveList) {
        // Empty entries are passed over so that they leave no stray commas: "c: [/]", "" and "d:"
        // give "C,D".
        if (!entry.isEmpty())
            letters.append(entry.left(1).toUpper());
    }
    return letters.join(QLatin1Char(','));
}

// The percentage is what is still free, so low is bad: 29 is red, 30 to 59 are yellow, and 60
// upwards is green.
std::uint32_t resourceBarColour(int percent) {
    if (percent < 30)
        return palette::Red;
    return percent < 60 ? palette::Yellow : palette::Green;
}

} // namespace info
