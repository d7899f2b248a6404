/*
 * Converts numbers to the blank-led text form and back. blankLed() sends whole values to its
 * integer overload and the rest through a 15-digit form. readNumber() scans by hand for the
 * longest leading number and hands just that part to Qt, so text after the number is ignored.
 */
#include "text/numbertext.h"

#include <cmath>

namespace text {

QString blankLed(double value) {
    // The size limit keeps the cast within qint64; infinities and larger values take the path
    // below.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return blankLed(static_cast<qint64>(value));
    // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as " 0.3".
    QString digits = QString::number(std::abs(value), 'g', 15);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString blankLed(qint64 value) {
    if (value < 0)
        return QString::number(value);
    return QLatin1Char(' ') + QString::number(value);
}

namespace {
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipDigits(QStringView t, qsizetype i) {
    while (i < t.size() && isDigit(t[i]))
        ++i;
    return i;
}
} // namespace

double readNumber(QStringView t) {
    qsizetype i = 0;
    while (i < t.size() && (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    const qsizetype intStart = i;
    i = skipDigits(t, i);
    bool haveDigits = i > intStart;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        const qsizetype fracStart = i + 1;
        const qsizetype fracEnd = skipDigits(t, fracStart);
        if (fracEnd > fracStart || haveDigits)
            i = fracEnd;
        haveDigits = haveDigits || fracEnd > fracStart;
    }
    if (!haveDigits)
        return 0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+')))
            ++j;
        const qsizetype expEnd = skipDigits(t, j);
        // An exponent counts when digits follow it, so "2e" reads as 2.
        if (expEnd > j)
            i = expEnd;
    }
    bool ok = false;
    const double v = t.mid(start, i - start).toString().toDouble(&ok);
    // A number too large for a double, such as "1e999", reads as 0.
    return ok && std::isfinite(v) ? v : 0;
}

double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1;
    // A tie: 2.5 has the even lower neighbour 2 and keeps it; -2.5 has -3, which is odd, and goes
    // to -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

QString zeroPadded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace text
