#pragma once

#include <climits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "graphics/pixel.h"
#include "graphics/quad.h"
#include "platform/font.h"
#include "platform/region.h"
#include "platform/surface.h"

namespace velmira {

// The engine's one kind of picture: 32-bit pixels in top-down rows without padding, drawn in
// software. In every copy and blit this image is the source and the first argument, which must be
// another image, is the destination. Nothing is ever read or written outside either image: blocks
// are clipped to both, and a quad repeats the edge of its source.
class CDIBImage {
public:
    CDIBImage() = default;
    virtual ~CDIBImage() = default;
    CDIBImage(const CDIBImage&) = delete;
    CDIBImage& operator=(const CDIBImage&) = delete;

    // Replaces the picture by a transparent black one. False, leaving no picture, for a size below
    // 1, an absurd one, or when memory runs out.
    virtual bool Create(int width, int height);
    virtual void Release();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Rect Bounds() const { return {0, 0, mWidth, mHeight}; }
    int ByteSize() const { return static_cast<int>(Pixels().size_bytes()); }
    std::span<Pixel> Pixels() { return mPixels; }
    std::span<const Pixel> Pixels() const { return mPixels; }
    PictureView View() const { return {mPixels, {mWidth, mHeight}}; }
    // These don't check their arguments.
    std::span<Pixel> Row(int y) { return Pixels().subspan(IndexOf(0, y), IndexOf(0, 1)); }
    std::span<const Pixel> Row(int y) const {
        return Pixels().subspan(IndexOf(0, y), IndexOf(0, 1));
    }
    Pixel& At(int x, int y) { return mPixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return mPixels[IndexOf(x, y)]; }

    // The dirty region. Until CreateRGN there is none and the other operations do nothing.
    bool CreateRGN();
    const Region* GetRGN() const { return mRegion ? &*mRegion : nullptr; }
    void ClearRGN();
    void FullRGN();
    void MergeRGN(const Region& region);
    // Right and bottom are exclusive. Neither form clamps to the image.
    void AddRGN(const Rect& rect);
    void AddRGN(const Quad& quad);
    // Lists the region's rectangles; GetRegionData is that list, or null before the first time.
    const std::vector<Rect>& UpdateRegionData();
    const std::vector<Rect>* GetRegionData() const { return mRegionData ? &*mRegionData : nullptr; }

    // Blocks and textured quads that are drawn into this image keep to these rows, and give them
    // the pixels that they would have had anyway. The bottom is exclusive.
    void ClipToRows(int top, int bottom) { mClip = {0, top, INT_MAX, bottom}; }
    void Unclip() { mClip.reset(); }
    Rect ClipArea() const { return mClip ? Intersect(*mClip, Bounds()) : Bounds(); }

    void FillFull(Pixel colour);
    void FillBox(Pixel colour, int x, int y, int width, int height);
    void FillAlpha(int alpha);
    void StretchFillBox(const Quad& quad);

    // An unscaled block of the source at (x, y).
    static Quad SetVertex(int x, int y, int sourceX, int sourceY, int width, int height,
                          Pixel colour);
    // The whole image stretched over a rectangle.
    Quad SetStretchVertex(int x, int y, int width, int height, Pixel colour) const;

    // Unscaled blocks. Given a quad, they take the place from its top-left corner and the size from
    // its texture points.
    void Copy(CDIBImage& target, int x, int y, int sourceX, int sourceY, int width,
              int height) const;
    void Copy(CDIBImage& target, const Quad& quad) const;
    // The whole image to the target's top-left corner.
    void Copy(CDIBImage& target) const;
    // As many pixels as the buffer holds.
    void Copy(std::span<Pixel> buffer) const;
    // Each rectangle, with its right and bottom edge, to the same place in the target.
    void CopyRects(CDIBImage& target, std::span<const Rect> rects) const;
    void BltBlend(CDIBImage& target, int x, int y, int sourceX, int sourceY, int width, int height,
                  Pixel colour) const;
    void BltBlend(CDIBImage& target, const Quad& quad) const;
    void BltFast(CDIBImage& target, int x, int y, int sourceX, int sourceY, int width, int height,
                 Pixel colour) const;
    void BltFast(CDIBImage& target, const Quad& quad) const;

    // Textured quads; graphics/pixel.h has the rule that each applies. The first four draw an
    // unscaled upright quad as a block.
    void StretchBltCopy(CDIBImage& target, const Quad& quad, bool bilinear = false) const;
    void StretchBltBlend(CDIBImage& target, const Quad& quad, bool bilinear = false) const;
    void StretchBltBlendShadow(CDIBImage& target, const Quad& quad, bool bilinear = false) const;
    void StretchBltFast(CDIBImage& target, const Quad& quad, bool bilinear = false) const;
    void StretchBltAddBlend(CDIBImage& target, const Quad& quad) const;
    void StretchBltXorBlend(CDIBImage& target, const Quad& quad) const;
    void StretchBltOneBlend(CDIBImage& target, const Quad& quad) const;
    void StretchBltGrayBlend(CDIBImage& target, const Quad& quad) const;

    // Text is code page 932 with its top-left at (x, y), and makes the pixels it touches opaque.
    // Without an open font nothing is drawn.
    void BeginDrawString(const FontStyle& style);
    void EndDrawString();
    // Anti-aliased glyphs without underline or strike-out, each moved on along x alone by the x
    // share of its turned cell; the colour's alpha is not used.
    void DrawString(int x, int y, Pixel colour, std::string_view text);
    // The same over a shadow that is offset by (dx, dy).
    void DrawStringS(int x, int y, int dx, int dy, Pixel colour, Pixel shadowColour,
                     std::string_view text);
    // Hard-edged and blended by the colour's alpha, with the font's underline, strike-out and
    // turned baseline; honours line breaks.
    void DrawString2(int x, int y, Pixel colour, std::string_view text);

    // Mosaic and fog over the whole image; both keep alpha.
    void Mozaiku(int blockSize, bool noise, bool centred);
    void Befog(int passes);

protected:
    void TakePicture(CDIBImage&& other);

private:
    size_t IndexOf(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
    }

    std::vector<Pixel> mPixels;
    int mWidth = 0;
    int mHeight = 0;
    std::optional<Rect> mClip;
    std::optional<Region> mRegion;
    std::optional<std::vector<Rect>> mRegionData;
    std::optional<Font> mFont;
};

}  // namespace velmira
