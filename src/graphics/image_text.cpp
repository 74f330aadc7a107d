/*
 * Draws text into the picture with the font that BeginDrawString opens and EndDrawString closes.
 * The font is given the picture's bounds and calls back with a point and its ink, and the callback
 * mixes the colour in; the row clip plays no part.
 */
#include "base/numeric.h"
#include "base/trace.h"
#include "graphics/image.h"

namespace velmira {
namespace {

// Faint ink counts for much more than its share, which keeps thin strokes readable over pictures.
constexpr int CoverageOf(int ink) {
    // Ink 1 gives 67, and 48 already gives 255.
    return std::min(4 * ink + 63, 255);
}

}  // namespace

void CDIBImage::BeginDrawString(const FontStyle& style) {
    TRACE_CALL();
    mFont.emplace(style);
}

void CDIBImage::EndDrawString() {
    TRACE_CALL();
    mFont.reset();
}

void CDIBImage::DrawString(int x, int y, Pixel colour, std::string_view text) {
    TRACE_CALL();
    if (!mFont) return;
    mFont->RasteriseGlyphs(text, {x, y}, GlyphEdges::Smooth, Bounds(), [&](Point at, int ink) {
        Pixel& pixel = At(at.x, at.y);
        pixel = Mix(pixel, colour, CoverageOf(ink), Arithmetic::Exact) | kAlphaMask;
    });
}

void CDIBImage::DrawStringS(int x, int y, int dx, int dy, Pixel colour, Pixel shadowColour,
                            std::string_view text) {
    TRACE_CALL();
    // The shadow goes first, so that the text covers it.
    DrawString(SaturatingAdd(x, dx), SaturatingAdd(y, dy), shadowColour, text);
    DrawString(x, y, colour, text);
}

void CDIBImage::DrawString2(int x, int y, Pixel colour, std::string_view text) {
    TRACE_CALL();
    if (!mFont) return;
    for (const std::string_view line : Font::SplitLines(text)) {
        mFont->Rasterise(line, {x, y}, GlyphEdges::Hard, Bounds(), [&](Point at, int /*ink*/) {
            Pixel& pixel = At(at.x, at.y);
            // Shifted divides by 256, so opaque white text comes out as 254 per channel.
            pixel = Mix(pixel, colour, AlphaOf(colour), Arithmetic::Shifted) | kAlphaMask;
        });
        y = SaturatingAdd(y, mFont->Height());
    }
}

}  // namespace velmira
