/*
 * Writes a date and time by a pattern, walking it from left to right in runs of one repeated
 * letter, where the length of a run sets the width. DateTimeText puts a cache in front of this: it
 * boils the visible fields down to one number and formats again when that number or the pattern
 * differs from the last call.
 */
#include "text/datetimepattern.h"

#include "text/numbertext.h"

namespace text {

namespace {

qsizetype runLength(QStringView p, qsizetype i) {
    const QChar c = p[i].toLower();
    qsizetype n = 1;
    while (i + n < p.size() && p[i + n].toLower() == c)
        ++n;
    return n;
}

QString number(int v, qsizetype width) {
    return width >= 2 ? zeroPadded(v, 2) : QString::number(v);
}

bool twelveHourMarker(QStringView p) {
    return p.contains(QLatin1String("A/P"), Qt::CaseInsensitive) ||
           p.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
}

} // namespace

QString formatDateTime(const QDateTime& when, QStringView p) {
    const QDate d = when.date();
    const QTime t = when.time();
    const bool twelve = twelveHourMarker(p);
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p[i].toLower();
        // The markers are looked for before the runs; otherwise the "M" in "AM/PM" would be taken
        // for a month or minutes.
        if (p.mid(i).startsWith(QLatin1String("AM/PM"), Qt::CaseInsensitive)) {
            out += t.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM");
            i += 5;
            continue;
        }
        if (p.mid(i).startsWith(QLatin1String("A/P"), Qt::CaseInsensitive)) {
            out += t.hour() < 12 ? QLatin1Char('A') : QLatin1Char('P');
            i += 3;
            continue;
        }
        const qsizetype n = runLength(p, i);
        if (c == QLatin1Char('h')) {
            int h = t.hour();
            // Hour 0 becomes 12, 12 stays and 15 becomes 3.
            if (twelve)
                h = h % 12 == 0 ? 12 : h % 12;
            out += number(h, n);
            afterHour = true;
        } else if (c == QLatin1Char('m')) {
            // The flag outlasts separators, so in "h:mm" the "mm" is minutes; it is then cleared,
            // and a later "m" is the month.
            out += afterHour ? number(t.minute(), n) : number(d.month(), n);
            afterHour = false;
        } else if (c == QLatin1Char('d')) {
            out += number(d.day(), n);
        } else if (c == QLatin1Char('y')) {
            out += n >= 4 ? QString::number(d.year()) : zeroPadded(d.year() % 100, 2);
        } else if (c == QLatin1Char('s')) {
            out += number(t.second(), n);
        } else {
            out += QString(n, p[i]);
        }
        i += n;
    }
    return out;
}

// The reference is to the cached text, which a later call may overwrite.
const QString& DateTimeText::format(const QDateTime& when, QStringView pattern) {
    if (pattern != pattern_) {
        pattern_ = pattern.toString();
        withSeconds_ = pattern.contains(QLatin1Char('s'), Qt::CaseInsensitive);
        // Forces a new text, since the same moment looks different under another pattern.
        shown_ = -1;
    }
    if (!when.isValid()) { // no day to count from
        shown_ = -1;
        return text_ = formatDateTime(when, pattern);
    }
    // Local fields, not a count since the epoch: a new time zone changes what is shown too.
    const QTime t = when.time();
    // Without seconds in the pattern, 10:15:01 and 10:15:59 both give 36900, so the text is kept
    // for the whole minute.
    const int seconds = t.hour() * 3600 + t.minute() * 60 + (withSeconds_ ? t.second() : 0);
    const qint64 shown = when.date().toJulianDay() * 86400 + seconds;
    if (shown != shown_) {
        shown_ = shown;
        text_ = formatDateTime(when, pattern);
    }
    return text_;
}

} // namespace text
