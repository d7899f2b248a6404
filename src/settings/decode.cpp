/*
 * Turns a stored text into a typed value. The text goes through text::readNumber, which gives 0
 * where no number leads, and the result is then rounded or range-checked as the target type needs.
 * The exception is boolean, which judges the trimmed text as a whole. Refusals leave as
 * exceptions, so a caller gets either a usable value or a throw.
 */
#include "settings/decode.h"

#include "settings/failure.h"
#include "text/numbertext.h"

#include <limits>

namespace settings::decode {

namespace {

template <typename T> T whole(const QString& text) {
    const double v = text::roundHalfEven(text::readNumber(text));
    // Checked after rounding: as int16_t, "32767.4" becomes 32767 and passes, while "32767.5"
    // becomes 32768 and overflows.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw StepFailure("Overflow");
    return static_cast<T>(v);
}

} // namespace

double number(const QString& text) {
    return text::readNumber(text);
}

std::int16_t integer(const QString& text) {
    return whole<std::int16_t>(text);
}

std::int8_t byte(const QString& text) {
    return whole<std::int8_t>(text);
}

std::int32_t longValue(const QString& text) {
    return whole<std::int32_t>(text);
}

bool boolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Only a text that is a number as a whole counts; "1x" is no boolean.
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw StepFailure("Type mismatch");
    return v != 0;
}

std::uint32_t colour(const QString& text) {
    const std::int32_t v = longValue(text);
    // A number beyond 32 bits has already left longValue as a StepFailure.
    if (v < 0 || v > 0xFFFFFF)
        throw InvalidPropertyValue(text);
    return static_cast<std::uint32_t>(v);
}

double twips(const QString& text) {
    const double v = text::readNumber(text);
    // Checks the 32-bit range but keeps the fraction, unlike longValue.
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        throw StepFailure("Overflow");
    return v;
}

} // namespace settings::decode
