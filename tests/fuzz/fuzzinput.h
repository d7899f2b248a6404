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

// Text with "\uXXXX" standing for that UTF-16 unit, so an input can hold half of a pair.
inline QString withUnits(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        const ushort unit = text.mid(i + 2, 4).toUShort(&ok, 16);
        if (ok && text.mid(i, 2) == QLatin1String("\\u") && i + 6 <= text.size()) {
            out += QChar(unit);
            i += 5;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace fuzz
