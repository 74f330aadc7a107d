/*
 * Lays out code page 932 text in fixed cells and reports its ink pixel by pixel. A Font is a
 * handle on a Typeface, which a process-wide cache shares between equal styles; the Typeface holds
 * the cell's measures and its turn, and keeps the bitmaps that its FontFace renders. Cell widths
 * come from the height alone, so measuring needs no glyphs. Drawing places a pen on the baseline
 * for each character and passes the clipped ink to the caller's sink; Rasterise adds the rules in
 * a second pass.
 */
#include "platform/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "base/diagnostic.h"
#include "base/numeric.h"
#include "base/text.h"
#include "platform/font_face.h"

namespace velmira {
namespace {

constexpr int kDefaultHeight = 16;
constexpr int kMaxHeight = 1024;
constexpr int kLightestBold = 600;
constexpr int kFullTurn = 3600;
// Underline and strike-out are a pixel thick for this many pixels of height.
constexpr int kHeightPerRulePixel = 16;
// A cache that outgrows its limit starts afresh.
constexpr size_t kMaxCachedFaces = 32;
constexpr size_t kMaxCachedStyles = 64;
constexpr size_t kMaxCachedInk = 2 << 20;

constexpr uint16_t kIdeographicSpace = 0x8140;

constexpr bool IsBlank(uint16_t code) {
    return code <= ' ' || code == kIdeographicSpace;
}

std::string_view UpToTerminator(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Clamping comes before the absolute value, since the lowest int has no positive counterpart. A
// request of -24 gives 24, and -5000 gives 1024.
int CellHeight(int requested) {
    return requested == 0 ? kDefaultHeight
                          : std::abs(std::clamp(requested, -kMaxHeight, kMaxHeight));
}

}  // namespace

// A face in one size and style, with the glyphs that it has drawn so far.
class Typeface {
public:
    // Members are initialised in the order of their declaration, which matters here: the ascent
    // needs the face and the height, the sine and cosine the angle. Whole turns are dropped before
    // the doubling, so it can't overflow; 900 becomes pi / 2.
    Typeface(std::shared_ptr<FontFace> face, const FontStyle& style)
        : mpFace(std::move(face)),
          mHeight(CellHeight(style.height)),
          mAscent(static_cast<int>(std::lround(mHeight * mpFace->AscentShare()))),
          mAngle(style.escapement % kFullTurn * 2 * std::numbers::pi / kFullTurn),
          mCosine(std::cos(mAngle)),
          mSine(std::sin(mAngle)),
          mStyle(style) {}

    int Height() const { return mHeight; }
    int Ascent() const { return mAscent; }
    // Odd heights round down: at 15 a half-width cell is 7 wide, so two of them fall a pixel short
    // of a full-width one.
    int Advance(uint16_t code) const { return code > 0xFF ? mHeight : mHeight / 2; }

    int Width(std::string_view line) const {
        int width = 0;
        for (size_t at = 0; at < line.size(); at += CharLength(line, at)) {
            width = SaturatingAdd(width, Advance(CharCode(line, at)));
        }
        return width;
    }

    // Where the pen is after moving this far along the baseline.
    Point Along(Point start, int distance) const {
        return {Truncate(start.x + std::round(distance * mCosine)),
                Truncate(start.y - std::round(distance * mSine))};
    }

    // Encloses all ink of the cells between two pen positions, at any angle.
    Rect Reach(Point from, Point to) const {
        // From the pen, the far corner of a square cell is about 1.4 heights away and the italic
        // slant adds a little, so two heights allow for any turn.
        const int margin = 2 * mHeight;
        return {SaturatingAdd(std::min(from.x, to.x), -margin),
                SaturatingAdd(std::min(from.y, to.y), -margin),
                SaturatingAdd(std::max(from.x, to.x), margin),
                SaturatingAdd(std::max(from.y, to.y), margin)};
    }

    bool HasRules() const { return mStyle.underline || mStyle.strikeout; }

    // Whether the underline or the strike-out of a line covers the middle of the pixel.
    bool IsOnRule(Point pixel, Point start, int width) const {
        if (!HasRules()) return false;
        // Turns the pixel's centre back into the unturned line: how far along the baseline it is,
        // and how far below the top of the cell. At height 32 a rule is 2 thick, so the underline
        // takes rows 30 and 31 and the strike-out rows 16 and 17.
        const double x = pixel.x + 0.5 - start.x;
        const double y = pixel.y + 0.5 - start.y;
        const double along = x * mCosine - y * mSine;
        const double down = x * mSine + y * mCosine + mAscent;
        const int thickness = std::max(mHeight / kHeightPerRulePixel, 1);
        const auto inRuleAt = [&](int top) { return down >= top && down < top + thickness; };
        return along >= 0 && along < width &&
               ((mStyle.underline && inRuleAt(mHeight - thickness)) ||
                (mStyle.strikeout && inRuleAt(mHeight / 2)));
    }

    // Valid until the next call.
    const GlyphBitmap& GetGlyph(uint16_t code, GlyphEdges edges) {
        if (const auto known = mGlyphs.find({code, edges}); known != mGlyphs.end()) {
            return known->second;
        }
        // Clearing before the new glyph goes in keeps the returned reference valid; the total can
        // therefore pass the limit by one glyph.
        if (mCachedInk > kMaxCachedInk) {
            mGlyphs.clear();
            mCachedInk = 0;
        }
        const GlyphShape cell{{Advance(code), mHeight},
                              mAscent,
                              mStyle.weight >= kLightestBold,
                              mStyle.italic,
                              mAngle};
        const GlyphBitmap& glyph = mGlyphs[{code, edges}] = mpFace->Render(code, cell, edges);
        mCachedInk += glyph.ink.size();
        return glyph;
    }

private:
    std::shared_ptr<FontFace> mpFace;
    int mHeight;
    int mAscent;
    double mAngle;
    double mCosine;
    double mSine;
    FontStyle mStyle;
    std::map<std::pair<uint16_t, GlyphEdges>, GlyphBitmap> mGlyphs;
    size_t mCachedInk = 0;
};

namespace {

// Remembers what has been opened. It is process-wide, but changes nothing except the time that
// opening a font takes.
class TypefaceCache {
public:
    std::shared_ptr<Typeface> Get(const FontStyle& style) {
        if (const auto known = mTypefaces.find(style); known != mTypefaces.end()) {
            return known->second;
        }
        // Emptying a map drops only the cache's own references. A Font still holds its Typeface,
        // and that its FontFace, so those in use live on.
        if (mTypefaces.size() >= kMaxCachedStyles) mTypefaces.clear();
        if (mFaces.size() >= kMaxCachedFaces) mFaces.clear();
        return mTypefaces[style] = std::make_shared<Typeface>(GetFace(style.face), style);
    }

private:
    std::shared_ptr<FontFace> GetFace(const std::string& name) {
        std::shared_ptr<FontFace>& face = mFaces[name];
        if (!face) face = std::make_shared<FontFace>(name);
        if (!face->HasJapanese() && !std::exchange(mWarned, true)) {
            PrintDiagnostic("no Japanese font is installed; install fonts-ipafont-gothic");
        }
        return face;
    }

    std::map<std::string, std::shared_ptr<FontFace>> mFaces;
    std::map<FontStyle, std::shared_ptr<Typeface>> mTypefaces;
    bool mWarned = false;
};

template <typename Visit>
void ForEachPixel(const Rect& area, Visit visit) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) visit(Point{x, y});
    }
}

}  // namespace

Font::Font(const FontStyle& style) {
    static TypefaceCache cache;
    mpTypeface = cache.Get(style);
}

int Font::Height() const {
    return mpTypeface->Height();
}

int Font::Ascent() const {
    return mpTypeface->Ascent();
}

// An empty line counts for its height, but a line break at the very end starts no further line:
// "a\n" is one line high.
Size Font::Measure(std::string_view text) const {
    Size size;
    for (const std::string_view line : SplitLines(text)) {
        size.width = std::max(size.width, mpTypeface->Width(line));
        size.height = SaturatingAdd(size.height, Height());
    }
    return size;
}

void Font::Rasterise(std::string_view line, Point topLeft, GlyphEdges edges, const Rect& clip,
                     const InkSink& sink) const {
    Typeface& typeface = *mpTypeface;
    line = UpToTerminator(line);
    const Point start{topLeft.x, SaturatingAdd(topLeft.y, Ascent())};
    const int width = typeface.Width(line);

    int distance = 0;
    for (size_t at = 0; at < line.size(); at += CharLength(line, at)) {
        const uint16_t code = CharCode(line, at);
        // Each pen is worked out from the start and the whole distance, so the rounding of single
        // steps doesn't add up.
        const Point pen = typeface.Along(start, distance);
        distance = SaturatingAdd(distance, typeface.Advance(code));
        // Ink under a rule is held back here, since the pass below reports those pixels at full
        // strength; otherwise the sink would get them twice.
        InkGlyph(code, pen, edges, clip, [&](Point pixel, int ink) {
            if (!typeface.IsOnRule(pixel, start, width)) sink(pixel, ink);
        });
    }

    if (!typeface.HasRules()) return;
    const Rect reach = typeface.Reach(start, typeface.Along(start, width));
    ForEachPixel(Intersect(reach, clip), [&](Point pixel) {
        if (typeface.IsOnRule(pixel, start, width)) sink(pixel, kFullInk);
    });
}

// The y of the pen stays put, so turned glyphs don't climb with the baseline. Turned by 60
// degrees, a cell 20 wide moves the pen by 10; turned by 90, by 0, and the glyphs land on each
// other.
void Font::RasteriseGlyphs(std::string_view line, Point topLeft, GlyphEdges edges, const Rect& clip,
                           const InkSink& sink) const {
    line = UpToTerminator(line);
    Point pen{topLeft.x, SaturatingAdd(topLeft.y, Ascent())};
    for (size_t at = 0; at < line.size(); at += CharLength(line, at)) {
        const uint16_t code = CharCode(line, at);
        InkGlyph(code, pen, edges, clip, sink);
        // The cell's own increment in x: the turned advance's share of it.
        pen.x = mpTypeface->Along(pen, mpTypeface->Advance(code)).x;
    }
}

void Font::InkGlyph(uint16_t code, Point pen, GlyphEdges edges, const Rect& clip,
                    const InkSink& sink) const {
    Typeface& typeface = *mpTypeface;
    // Tested before the glyph is fetched, so characters outside the clip are neither rendered nor
    // cached.
    if (IsBlank(code) || Intersect(typeface.Reach(pen, pen), clip).IsEmpty()) return;
    const GlyphBitmap& glyph = typeface.GetGlyph(code, edges);
    const Rect box{pen.x + glyph.box.left, pen.y + glyph.box.top, pen.x + glyph.box.right,
                   pen.y + glyph.box.bottom};
    ForEachPixel(Intersect(box, clip), [&](Point pixel) {
        const int ink = glyph.ink[(pixel.y - box.top) * box.Width() + pixel.x - box.left];
        if (ink != 0) sink(pixel, ink);
    });
}

std::vector<std::string_view> Font::SplitLines(std::string_view text) {
    text = UpToTerminator(text);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // A last line without a line end has nothing more to remove, hence the minimum. Otherwise
        // "\r\n" goes as one line end, while "\n\r" counts as two.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(text.size(), 1));
    }
    return lines;
}

}  // namespace velmira
