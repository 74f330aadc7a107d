#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace velmira {

// What a glyph is drawn into. Sizes are pixels and the angle is radians, anticlockwise.
struct GlyphShape {
    Size size;
    int ascent = 0;
    bool bold = false;
    bool italic = false;
    double angle = 0;
};

struct GlyphBitmap {
    // Relative to the pen, which sits on the baseline.
    Rect box;
    // Row by row, 0 to Font::kFullInk.
    std::vector<uint8_t> ink;
};

// The installed font file that best stands in for a face name, found through Fontconfig and drawn
// by FreeType.
class FontFace {
public:
    explicit FontFace(std::string_view name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasJapanese() const;
    // The part of a cell's height that lies above the baseline.
    double AscentShare() const;
    // A code page 932 character, centred in its cell and squeezed where it would stick out.
    GlyphBitmap Render(uint16_t code, const GlyphShape& cell, GlyphEdges edges);

private:
    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
};

}  // namespace velmira
