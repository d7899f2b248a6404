#pragma once

#include <QString>
#include <QStringView>

namespace text {

// Formats with a digit pattern: '#' optional digit, '0' required digit, '.' decimal point,
// ',' thousands separators; other characters are copied. Rounds half away from zero and
// never drops integer digits the pattern has no place for.
QString formatNumber(double value, QStringView pattern);
// The same without the shortcut formatNumber takes for plain patterns; the fuzzer holds the
// two alike.
QString formatNumberInFull(double value, QStringView pattern);

} // namespace text
