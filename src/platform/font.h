#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace velmira {

inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

struct FontStyle {
    // Code page 932. A face that isn't installed, or none, gives a fixed-pitch Japanese one.
    std::string face{};
    // Of a character cell, in pixels. The sign is ignored and 0 means 16.
    int height = 0;
    int weight = kNormalWeight;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    // Tenths of a degree, anticlockwise about the start of the baseline.
    int escapement = 0;

    auto operator<=>(const FontStyle&) const = default;  // NOLINT(modernize-use-nullptr)
};

enum class GlyphEdges { Smooth, Hard };

class Typeface;

// Turns code page 932 text into ink. A full-width character is as wide as the font is high and a
// half-width one half of that. Faces and glyphs are cached, so opening a font is cheap. Without any
// usable font file, text measures the same and has no ink. Main thread only.
class Font {
public:
    static constexpr int kFullInk = 64;
    // Receives a pixel and how much of it is covered, 1 to kFullInk.
    using InkSink = std::function<void(Point pixel, int ink)>;

    explicit Font(const FontStyle& style);

    int Height() const;
    int Ascent() const;
    // The cells that unturned text fills, line breaks included.
    Size Measure(std::string_view text) const;
    // Report the inked pixels of one line, character by character, leaving out those beyond
    // `clip`. Rasterise sets the whole line: along the baseline that the escapement turns, with
    // the underline and the strike-out. RasteriseGlyphs sets the glyphs alone, each turned on its
    // own, moving from one to the next along x alone, by the x share of the turned cell.
    void Rasterise(std::string_view line, Point topLeft, GlyphEdges edges, const Rect& clip,
                   const InkSink& sink) const;
    void RasteriseGlyphs(std::string_view line, Point topLeft, GlyphEdges edges, const Rect& clip,
                         const InkSink& sink) const;

    // A line ends at "\n", "\r" or "\r\n", and the text at a terminator.
    static std::vector<std::string_view> SplitLines(std::string_view text);

private:
    // One glyph, with its pen on the baseline. Blanks have no ink.
    void InkGlyph(uint16_t code, Point pen, GlyphEdges edges, const Rect& clip,
                  const InkSink& sink) const;

    std::shared_ptr<Typeface> mpTypeface;
};

}  // namespace velmira
