#pragma once

#include <algorithm>
#include <cstdint>

// The arithmetic of every way in which one pixel is drawn over another. `below` is the destination,
// `above` the source and `colour` modulates the source. Each rule returns the new destination.

namespace velmira {

// 0xAARRGGBB; alpha 0 is transparent.
using Pixel = uint32_t;

inline constexpr Pixel kAlphaMask = 0xFF000000;
inline constexpr Pixel kRgbMask = 0x00FFFFFF;
inline constexpr Pixel kOpaqueBlack = 0xFF000000;
// The colour that leaves a source as it is.
inline constexpr Pixel kNoTint = 0xFFFFFFFF;

constexpr int AlphaOf(Pixel pixel) {
    return static_cast<int>(pixel >> 24);
}
constexpr int RedOf(Pixel pixel) {
    return static_cast<int>(pixel >> 16 & 0xFF);
}
constexpr int GreenOf(Pixel pixel) {
    return static_cast<int>(pixel >> 8 & 0xFF);
}
constexpr int BlueOf(Pixel pixel) {
    return static_cast<int>(pixel & 0xFF);
}

// Each channel is taken modulo 256.
constexpr Pixel Argb(int alpha, int red, int green, int blue) {
    const auto byte = [](int value) { return static_cast<Pixel>(value & 0xFF); };
    return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

constexpr Pixel WithAlpha(Pixel pixel, int alpha) {
    return (pixel & kRgbMask) | Argb(alpha, 0, 0, 0);
}

// Applies `rule` to the pixels' alphas, then to their reds, greens and blues.
template <typename Rule, typename... Pixels>
constexpr Pixel EachChannel(Rule rule, Pixels... pixels) {
    return Argb(rule(AlphaOf(pixels)...), rule(RedOf(pixels)...), rule(GreenOf(pixels)...),
                rule(BlueOf(pixels)...));
}

// How products of two channels are scaled back. Shifted divides by 256 rather than 255, so even an
// opaque source comes out slightly darker; artwork is made with that look in mind.
enum class Arithmetic { Exact, Shifted };

// Shifted where CheckMMX answers true. Ask once per picture, not per pixel.
Arithmetic ProcessorArithmetic();

constexpr int ScaleBack(int product, Arithmetic form) {
    return form == Arithmetic::Shifted ? product >> 8 : product / 255;
}

constexpr Pixel Modulate(Pixel pixel, Pixel colour, Arithmetic form) {
    return EachChannel([=](int p, int c) { return ScaleBack(p * c, form); }, pixel, colour);
}

// All four channels; `weight` is the share of `above`, 0 to 255.
constexpr Pixel Mix(Pixel below, Pixel above, int weight, Arithmetic form) {
    return EachChannel(
        [=](int b, int a) { return ScaleBack(b * (255 - weight) + a * weight, form); }, below,
        above);
}

// What BltBlend does to a pixel that it doesn't skip.
constexpr Pixel PixelBltBlend(Pixel below, Pixel above, Pixel colour, Arithmetic form) {
    const Pixel tinted = Modulate(above, colour, form);
    return Mix(below, tinted, AlphaOf(tinted), form);
}

constexpr Pixel PixelBltFast(Pixel below, Pixel above, Pixel colour, Arithmetic form) {
    if (form == Arithmetic::Exact && AlphaOf(above) == 0) return below;
    return Modulate(above, colour, form) | kAlphaMask;
}

// Mixes by the alpha of `above`, which adds to the alpha below.
constexpr Pixel Cover(Pixel below, Pixel above) {
    const int alpha = AlphaOf(above);
    return WithAlpha(Mix(below, above, alpha, Arithmetic::Exact),
                     std::min(AlphaOf(below) + alpha, 255));
}

constexpr Pixel PixelBlend(Pixel below, Pixel above, Pixel colour, Arithmetic form) {
    if (AlphaOf(above) == 0) return below;
    if (form == Arithmetic::Shifted) return PixelBltBlend(below, above, colour, form);
    return Cover(below, Modulate(above, colour, form));
}

// Inverts the result even where the source is transparent.
constexpr Pixel PixelXorBlend(Pixel below, Pixel above, Pixel colour, Arithmetic form) {
    return PixelBlend(below, above, colour, form) ^ kRgbMask;
}

constexpr Pixel PixelAddBlend(Pixel below, Pixel above, Pixel colour) {
    const Pixel tinted = Modulate(above, colour, Arithmetic::Exact);
    const int alpha = AlphaOf(tinted);
    return EachChannel([=](int b, int a) { return std::min(b + alpha * a / 255, 255); }, below,
                       tinted | kAlphaMask);
}

// Paints the colour through the source's alpha.
constexpr Pixel PixelOneBlend(Pixel below, Pixel above, Pixel colour) {
    return Cover(below, Modulate(above | kRgbMask, colour, Arithmetic::Exact));
}

// Being single-precision, these sum to just under 1, so white gives a grey of 254.
inline constexpr double kBlueInGrey = 0.11f;
inline constexpr double kRedInGrey = 0.30f;
inline constexpr double kGreenInGrey = 0.59f;

constexpr int GreyOf(Pixel pixel) {
    return static_cast<int>(kBlueInGrey * BlueOf(pixel) + kRedInGrey * RedOf(pixel) +
                            kGreenInGrey * GreenOf(pixel));
}

constexpr Pixel PixelGrayBlend(Pixel below, Pixel above, Pixel colour) {
    const int grey = GreyOf(above);
    const Pixel greyed = Argb(AlphaOf(above), grey, grey, grey);
    return Cover(below, Modulate(greyed, colour, Arithmetic::Exact));
}

// Darkens a colour by a light of 0 to 255, keeping its alpha.
constexpr Pixel Shade(Pixel colour, int light) {
    const Pixel darkened = Modulate(colour, Argb(0, light, light, light), Arithmetic::Shifted);
    return WithAlpha(darkened, AlphaOf(colour));
}

// The result is opaque for a white or black colour and has the source's alpha for any other.
constexpr Pixel PixelStretchFast(Pixel above, Pixel colour) {
    const Pixel rgb = colour & kRgbMask;
    const Pixel tinted = Modulate(above, colour | kAlphaMask, Arithmetic::Exact);
    return rgb == kRgbMask || rgb == 0 ? tinted | kAlphaMask : tinted;
}

}  // namespace velmira
