/*
 * Writes a number by a digit pattern along two routes that have to agree. formatNumber() first
 * tries formatPlain(), which takes patterns made of digit places and at most one point and builds
 * the digits in a small buffer; where that returns nothing, formatNumberInFull() parses the
 * pattern and works on strings. Both scale the value by the number of decimal places, round once
 * to a whole number and then split its digits at the point, so a carry reaches the integer part by
 * itself.
 */
#include "text/numberpattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace text {

namespace {

bool isPlaceholder(QChar c) {
    return c == QLatin1Char('#') || c == QLatin1Char('0');
}

// minInt and minDec count the digits shown even as zeros; maxDec is the place rounded to.
// "#,##0.0#" gives minInt 1, minDec 1, maxDec 2 and thousands.
struct Pattern {
    QString prefix, suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool point = false;
    bool thousands = false;
};

Pattern parse(QStringView p) {
    Pattern r;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (isPlaceholder(p[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // With no digit place the whole pattern becomes a prefix and the rounded number follows: "abc"
    // and 5 give "abc5".
    if (first < 0) {
        r.prefix = p.toString();
        r.minInt = 1;
        return r;
    }
    // A point right after the last digit place still belongs to the number ("#0.").
    if (last + 1 < p.size() && p[last + 1] == QLatin1Char('.') &&
        !p.mid(first, last - first).contains(QLatin1Char('.')))
        ++last;
    r.prefix = p.left(first).toString();
    r.suffix = p.mid(last + 1).toString();
    bool afterPoint = false;
    bool seenZero = false;
    for (QChar c : p.mid(first, last - first + 1)) {
        if (c == QLatin1Char('.')) {
            afterPoint = r.point = true;
        } else if (c == QLatin1Char(',')) {
            r.thousands = r.thousands || !afterPoint;
        } else if (afterPoint) {
            ++r.maxDec;
            // A later '0' makes the places before it required too: "0.#0" gives minDec 2.
            if (c == QLatin1Char('0'))
                r.minDec = r.maxDec;
        } else {
            seenZero = seenZero || c == QLatin1Char('0');
            if (seenZero)
                ++r.minInt;
        }
    }
    return r;
}

QString groupThousands(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // With four digits the comma falls before index 1, where three remain: "1,234".
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// The figures a tick shows ("####K", "#####.0M", "0#"): digit places and at most one point,
// with only text around them. Written digit by digit, since the general path's text round
// trips cost far more; the rules are the general path's.
std::optional<QString> formatPlain(double value, QStringView p) {
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (isPlaceholder(p[i])) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first < 0)
        return std::nullopt;
    const QStringView number = p.sliced(first, last - first + 1);
    if (last + 1 < p.size() && p[last + 1] == QLatin1Char('.') && !number.contains(u'.'))
        ++last;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool point = false;
    for (const QChar c : p.sliced(first, last - first + 1)) {
        if (c == QLatin1Char('.')) {
            if (point)
                return std::nullopt;
            point = true;
        } else if (!isPlaceholder(c)) {
            return std::nullopt; // separators, or text counted as a digit place
        } else if (point) {
            ++maxDec;
            minDec = c == QLatin1Char('0') ? maxDec : minDec;
        } else if (minInt > 0 || c == QLatin1Char('0')) {
            ++minInt;
        }
    }
    const double scaled = std::round(std::abs(value) * std::pow(10.0, maxDec));
    // Together the two limits keep the digits to 16 at most, well within the buffer; the negated
    // test also turns away NaN.
    if (maxDec > 15 || !(scaled < 1e15))
        return std::nullopt;
    char16_t digits[32]; // most significant first, at least one before the decimals
    int n = 0;
    // Runs until there is at least one digit more than the decimals: 0.05 with two places scales
    // to 5 and yields "005".
    for (auto v = static_cast<std::uint64_t>(scaled); v != 0 || n <= maxDec; v /= 10)
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    std::reverse(digits, digits + n);
    const int intCount = n - maxDec;
    // A lone 0 before the point is dropped and comes back as padding where required: 0.5 is ".5"
    // with "#.0" and "0.5" with "0.0".
    const bool noInt = intCount == 1 && digits[0] == u'0';
    int decCount = maxDec;
    while (decCount > minDec && digits[n - maxDec + decCount - 1] == u'0')
        --decCount;

    QString out;
    out.reserve(p.size() + n + minInt + 2);
    // A value that rounds to zero loses its minus: -0.04 with "0.0" gives "0.0".
    if (value < 0 && scaled != 0)
        out += QLatin1Char('-');
    out += p.first(first);
    for (int pad = noInt ? minInt : minInt - intCount; pad > 0; --pad)
        out += QLatin1Char('0');
    if (!noInt)
        out += QStringView(digits, intCount);
    if (point) {
        out += QLatin1Char('.');
        out += QStringView(digits + intCount, decCount);
    }
    out += p.sliced(last + 1);
    return out;
}

} // namespace

QString formatNumber(double value, QStringView pattern) {
    if (auto plain = formatPlain(value, pattern))
        return *std::move(plain);
    return formatNumberInFull(value, pattern);
}

QString formatNumberInFull(double value, QStringView pattern) {
    const Pattern p = parse(pattern);
    const double scale = std::pow(10.0, p.maxDec);
    const double scaled = std::round(std::abs(value) * scale); // half away from zero
    QString all = QString::number(scaled, 'f', 0);
    // Fills up on the left so that the split below finds an integer digit: "5" with two decimals
    // becomes "005".
    if (all.size() <= p.maxDec)
        all = QString(p.maxDec - all.size() + 1, QLatin1Char('0')) + all;
    QString intDigits = all.left(all.size() - p.maxDec);
    QString decDigits = all.right(p.maxDec);
    const bool isZero = scaled == 0;

    while (decDigits.size() > p.minDec && decDigits.endsWith(QLatin1Char('0')))
        decDigits.chop(1);
    if (intDigits == QLatin1String("0"))
        intDigits.clear();
    if (intDigits.size() < p.minInt)
        intDigits = QString(p.minInt - intDigits.size(), QLatin1Char('0')) + intDigits;
    // Comes after the zero padding, so filled zeros are grouped as well: "0,000" turns 5 into
    // "0,005".
    if (p.thousands)
        intDigits = groupThousands(intDigits);

    QString out;
    if (value < 0 && !isZero)
        out += QLatin1Char('-');
    out += p.prefix + intDigits;
    if (p.point)
        out += QLatin1Char('.') + decDigits;
    return out + p.suffix;
}

} // namespace text
