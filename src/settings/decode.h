#pragma once

#include <QString>
#include <cstdint>

// How stored texts become values. Each throws settings::StepFailure when the text
// cannot become a value of its type.
namespace settings::decode {

double number(const QString& text);
std::int16_t integer(const QString& text);
std::int8_t byte(const QString& text);
std::int32_t longValue(const QString& text);
bool boolean(const QString& text);
// 24-bit colour with red in the low byte.
std::uint32_t colour(const QString& text);
double twips(const QString& text);

} // namespace settings::decode
