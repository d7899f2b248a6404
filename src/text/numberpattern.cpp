#include "text/numberpattern.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace text {

namespace {

bool isPlaceholder(QChar c) {
    return c == QLatin1Char('#') || c == QLatin1Char('0');
}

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
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// The figures a tick shows ("####K", "0#"): a whole number and digit places with only text
// around them. Written digit by digit, since the general path's text round trips cost far more.
std::optional<QString> formatWhole(double value, QStringView pattern) {
    if (value != std::trunc(value) || !(std::abs(value) < 1e15))
        return std::nullopt;
    qsizetype first = -1;
    qsizetype last = -1;
    int minInt = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            return std::nullopt;
        if (!isPlaceholder(c))
            continue;
        if (last >= 0 && last != i - 1)
            return std::nullopt; // text between digit places counts as a digit place there
        first = first < 0 ? i : first;
        last = i;
        if (minInt > 0 || c == QLatin1Char('0'))
            ++minInt;
    }
    if (first < 0)
        return std::nullopt;
    char16_t digits[24];
    int n = 0;
    for (auto v = static_cast<std::uint64_t>(std::abs(value)); v != 0; v /= 10)
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    while (n < minInt)
        digits[n++] = u'0';
    QString out;
    out.reserve(pattern.size() + n + 1);
    if (value < 0)
        out += QLatin1Char('-');
    out += pattern.first(first);
    while (n > 0)
        out += QChar(digits[--n]);
    out += pattern.sliced(last + 1);
    return out;
}

} // namespace

QString formatNumber(double value, QStringView pattern) {
    if (auto whole = formatWhole(value, pattern))
        return *std::move(whole);
    return formatNumberInFull(value, pattern);
}

QString formatNumberInFull(double value, QStringView pattern) {
    const Pattern p = parse(pattern);
    const double scale = std::pow(10.0, p.maxDec);
    const double scaled = std::round(std::abs(value) * scale); // half away from zero
    QString all = QString::number(scaled, 'f', 0);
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
