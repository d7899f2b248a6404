#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>

// The design's colours and units, kept in the forms the settings store holds.
namespace palette {

// Colours: 24 bits with red in the low byte.
constexpr std::uint32_t Black = 0;
constexpr std::uint32_t LightGrey = 12632256;
constexpr std::uint32_t Grey = 8421504;
constexpr std::uint32_t Blue = 16711680;
constexpr std::uint32_t DarkBlue = 8388608;
constexpr std::uint32_t DarkGreen = 32768;
constexpr std::uint32_t DarkRed = 128;
constexpr std::uint32_t CommandRed = 192; // the information window's clickable labels
constexpr std::uint32_t Green = 65280;
constexpr std::uint32_t Yellow = 65535;
constexpr std::uint32_t Red = 255;
constexpr std::uint32_t White = 16777215;

inline QColor toQColor(std::uint32_t bgr) {
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
            static_cast<int>((bgr >> 16) & 0xFF)};
}

// The same colour as a picture's pixel.
constexpr QRgb toRgb(std::uint32_t bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

inline std::uint32_t fromQColor(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

// Positions and sizes are kept in twips; a logical pixel is this many.
constexpr int kTwipsPerPixel = 15;

// A place given in twips, in logical pixels.
inline QRect toPixels(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

} // namespace palette
