#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <utility>

// The fuzzers' inputs are text, so that the checked-in corpus reads as what it tests.
namespace fuzz {

inline QByteArrayView bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// Inputs that take two texts carry them as the first line and the rest.
inline std::pair<QString, QString> firstLineAndRest(QByteArrayView in) {
    const qsizetype end = in.indexOf('\n');
    if (end < 0)
        return {QString::fromUtf8(in), QString()};
    return {QString::fromUtf8(in.first(end)), QString::fromUtf8(in.sliced(end + 1))};
}

} // namespace fuzz
