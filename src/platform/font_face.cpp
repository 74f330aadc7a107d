/*
 * Finds an installed font for a name and renders single characters from it into coverage bitmaps.
 * The constructor scores the candidates that Fontconfig lists and opens the best with FreeType; if
 * that fails, the face stays null, and the methods answer with defaults or an empty bitmap. Render
 * loads an outline, shapes it around the pen with y upwards, lets FreeType fill it, and converts
 * the result to rows with y downwards. The face holds one size and one glyph at a time, so each
 * call sets both anew.
 */
#include "platform/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "base/text.h"

namespace velmira {
namespace {

constexpr char32_t kKanjiSample = U'漢';
constexpr double kUsualAscentShare = 0.88;
constexpr double kItalicSlant = 0.2;
// Bold strokes are wider by this part of the cell's height.
constexpr double kBoldWidening = 1.0 / 24;
// Outlines are measured in 64ths of a pixel.
constexpr FT_Pos kPixel = 64;
// Transformation matrices are 16.16.
constexpr double kMatrixOne = 0x10000;

struct FontFile {
    std::string path;
    int index = 0;
};

const FcChar8* FcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

bool HasFamily(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (FcStrCmpIgnoreCase(name, FcText(family.c_str())) == 0) return true;
    }
    return false;
}

// Fontconfig ranks a Latin font first for a family that it doesn't know, so its order only breaks
// ties: Japanese glyphs count most, then the name, then fixed pitch.
int Suitability(const FcPattern* font, const std::string& family) {
    FcCharSet* characters = nullptr;
    const bool japanese = FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
                          FcCharSetHasChar(characters, kKanjiSample);
    // Properties that the pattern lacks leave these defaults: proportional, and no outlines.
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    FcBool outline = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    if (!outline) return 0;
    // The weights make each trait outweigh the ones after it together: a proportional Japanese
    // font of another name scores 5, a fixed-pitch Latin one of the right name 4. Only a font
    // without outlines gets 0.
    return 1 + (japanese ? 4 : 0) + (HasFamily(font, family) ? 2 : 0) + (spacing >= FC_DUAL);
}

std::optional<FontFile> FindFontFile(const std::string& family) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    if (!config) return std::nullopt;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(FcPatternCreate(),
                                                                         FcPatternDestroy);
    if (!family.empty()) FcPatternAddString(wanted.get(), FC_FAMILY, FcText(family.c_str()));
    FcPatternAddString(wanted.get(), FC_FAMILY, FcText("monospace"));
    FcPatternAddString(wanted.get(), FC_LANG, FcText("ja"));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    // FcFalse keeps the fonts that add no characters to those before them, so that they are scored
    // too.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted(
        FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    if (!sorted || sorted->nfont == 0) return std::nullopt;

    const FcPattern* best =
        *std::ranges::max_element(std::span(sorted->fonts, static_cast<size_t>(sorted->nfont)), {},
                                  [&](const FcPattern* font) { return Suitability(font, family); });
    FcChar8* path = nullptr;
    if (FcPatternGetString(best, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(best, FC_INDEX, 0, &file.index);
    return file;
}

// Rebuilds the character's bytes, lead byte first, for the conversion: 0x8ABF becomes 0x8A 0xBF
// and then U+6F22.
char32_t ToCodePoint(uint16_t code) {
    std::string sjis(1, static_cast<char>(code));
    if (code > 0xFF) sjis.insert(sjis.begin(), static_cast<char>(code >> 8));
    const std::string utf8 = ToUtf8(sjis);
    FcChar32 codePoint = '?';
    FcUtf8ToUcs4(FcText(utf8.c_str()), &codePoint, static_cast<int>(utf8.size()));
    return codePoint;
}

void Transform(FT_Outline& outline, double xx, double xy, double yx, double yy) {
    const auto fixed = [](double value) { return std::lround(value * kMatrixOne); };
    const FT_Matrix matrix{fixed(xx), fixed(xy), fixed(yx), fixed(yy)};
    FT_Outline_Transform(&outline, &matrix);
}

// The box around the control points, which may be larger than the shape but never smaller.
FT_BBox BoxOf(const FT_Outline& outline) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    return box;
}

// Squeezes and moves the outline as little as it takes to lie inside the room.
void FitInto(FT_Outline& outline, const FT_BBox& room) {
    const auto squeeze = [](FT_Pos size, FT_Pos limit) {
        return size > limit ? static_cast<double>(limit) / static_cast<double>(size) : 1.0;
    };
    // Each axis shrinks on its own and never grows: 1280 units in a room of 1024 give a factor of
    // 0.8.
    FT_BBox box = BoxOf(outline);
    Transform(outline, squeeze(box.xMax - box.xMin, room.xMax - room.xMin), 0, 0,
              squeeze(box.yMax - box.yMin, room.yMax - room.yMin));

    const auto shift = [](FT_Pos low, FT_Pos high, FT_Pos lowest, FT_Pos highest) {
        return low < lowest ? lowest - low : std::min<FT_Pos>(highest - high, 0);
    };
    // Scaling is about the pen, so the edges have moved and are measured again. In a room from 0
    // to 1024, a box from -64 to 900 then moves by 64, one from 100 to 1100 by -76.
    box = BoxOf(outline);
    FT_Outline_Translate(&outline, shift(box.xMin, box.xMax, room.xMin, room.xMax),
                         shift(box.yMin, box.yMax, room.yMin, room.yMax));
}

void Shape(FT_GlyphSlotRec& slot, const GlyphShape& cell, GlyphEdges edges) {
    FT_Outline& outline = slot.outline;
    // The upright cell around the pen: 16 by 16 with an ascent of 14 spans 0 to 1024 across and
    // -128 to 896 up. The order below matters: widening comes before fitting, so bold strokes stay
    // in the cell, while slanting and turning come after, as they may leave it.
    const FT_BBox room{0, (cell.ascent - cell.size.height) * kPixel, cell.size.width * kPixel,
                       cell.ascent * kPixel};
    // Moving by whole pixels keeps hinted stems sharp.
    FT_Outline_Translate(&outline, (room.xMax - slot.advance.x) / 2 / kPixel * kPixel, 0);
    if (cell.bold) {
        const double widening = cell.size.height * kBoldWidening;
        // Hard edges can show nothing less than a pixel.
        const double shown = edges == GlyphEdges::Hard ? std::ceil(widening) : widening;
        FT_Outline_EmboldenXY(&outline, std::lround(shown * kPixel), 0);
    }
    FitInto(outline, room);
    if (cell.italic) {
        // The slant leaves the line y = 0 in place, so the cell's middle is moved there first. Top
        // and bottom then lean equally far to either side, 1.6 pixels at height 16.
        const FT_Pos middle = (room.yMin + room.yMax) / 2;
        FT_Outline_Translate(&outline, 0, -middle);
        Transform(outline, 1, kItalicSlant, 0, 1);
        FT_Outline_Translate(&outline, 0, middle);
    }
    const double cosine = std::cos(cell.angle);
    const double sine = std::sin(cell.angle);
    Transform(outline, cosine, -sine, sine, cosine);
}

GlyphBitmap ReadBitmap(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    GlyphBitmap glyph{
        {slot.bitmap_left, -slot.bitmap_top, slot.bitmap_left + width, -slot.bitmap_top + height}};
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bitmap.buffer + ptrdiff_t{y} * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            // One-bit rows hold eight pixels to a byte, leftmost in the highest bit: x = 10 is bit
            // 5 of byte 1. Grey values scale from 255 to 64, so 128 gives 32 and anything below 4
            // gives 0.
            const int ink = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                ? (row[x / 8] >> (7 - x % 8) & 1) * Font::kFullInk
                                : row[x] * Font::kFullInk / 255;
            glyph.ink.push_back(static_cast<uint8_t>(ink));
        }
    }
    return glyph;
}

}  // namespace

FontFace::FontFace(std::string_view name) {
    const std::optional<FontFile> file = FindFontFile(ToUtf8(name));
    if (!file || FT_Init_FreeType(&mLibrary) != 0) return;
    if (FT_New_Face(mLibrary, file->path.c_str(), file->index, &mFace) != 0) mFace = nullptr;
}

FontFace::~FontFace() {
    // This frees the library's faces too, so mFace needs no release of its own.
    if (mLibrary) FT_Done_FreeType(mLibrary);
}

bool FontFace::HasJapanese() const {
    return mFace && FT_Get_Char_Index(mFace, kKanjiSample) != 0;
}

double FontFace::AscentShare() const {
    // The descender is negative: 880 and -120 give 0.88. The tests keep the divisor above zero and
    // the share at most 1.
    if (!mFace || mFace->ascender <= 0 || mFace->descender > 0) return kUsualAscentShare;
    return static_cast<double>(mFace->ascender) / (mFace->ascender - mFace->descender);
}

GlyphBitmap FontFace::Render(uint16_t code, const GlyphShape& cell, GlyphEdges edges) {
    const bool hard = edges == GlyphEdges::Hard;
    // Embedded bitmaps are refused, since only outlines can be shaped.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (hard ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
    if (!mFace || FT_Set_Pixel_Sizes(mFace, 0, static_cast<FT_UInt>(cell.size.height)) != 0 ||
        FT_Load_Char(mFace, ToCodePoint(code), flags) != 0 ||
        mFace->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    Shape(*mFace->glyph, cell, edges);
    if (FT_Render_Glyph(mFace->glyph, hard ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    return ReadBitmap(*mFace->glyph);
}

}  // namespace velmira
