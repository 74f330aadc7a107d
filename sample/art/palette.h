/*
 * Turns hexadecimal constants into colours of four doubles, so that shades can be mixed and faded
 * in fractions and become whole bytes only in ToByte.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace velmira::sample {

// Channels run from 0 to 1 and are not premultiplied.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    constexpr Colour Faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

// Red is not masked, so `hex` must stay within 0xFFFFFF: 0xFFC557 gives 1, 0.77 and 0.34.
constexpr Colour Rgb(uint32_t hex) {
    return {(hex >> 16) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, 1};
}

// Adding 0.5 before the cast rounds to the nearest byte, so 0.5 gives 128; the clamp keeps
// overshooting channels within 0 to 255.
constexpr uint32_t ToByte(double channel) {
    return static_cast<uint32_t>(std::clamp(channel, 0.0, 1.0) * 255 + 0.5);
}

// `part` is not clamped, and alpha is mixed like the rest: halfway between opaque and clear gives
// 0.5.
constexpr Colour Mix(Colour from, Colour to, double part) {
    const auto mix = [part](double a, double b) { return a + (b - a) * part; };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
            mix(from.alpha, to.alpha)};
}

// Every colour of the title is one of these or a mixture of them.
inline constexpr Colour kInk = Rgb(0x0B0E24);
inline constexpr Colour kNight = Rgb(0x171C45);
inline constexpr Colour kIndigo = Rgb(0x323A7A);
inline constexpr Colour kMist = Rgb(0x8E96C8);
inline constexpr Colour kPlum = Rgb(0x74487F);
inline constexpr Colour kRose = Rgb(0xE0707E);
inline constexpr Colour kCopper = Rgb(0xB9502F);
inline constexpr Colour kPeach = Rgb(0xFAB48C);
inline constexpr Colour kAmber = Rgb(0xFFC557);
inline constexpr Colour kCream = Rgb(0xFFF4DC);
inline constexpr Colour kTeal = Rgb(0x237783);
inline constexpr Colour kGlass = Rgb(0x9BE0DC);
inline constexpr Colour kWhite = Rgb(0xFFFFFF);
inline constexpr Colour kBlack = Rgb(0x000000);

}  // namespace velmira::sample
