#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "graphics/image.h"

namespace velmira {

class CFileJoin;

// A rectangle of a sprite that is drawn on its own: a button state, an animation cell, a digit.
struct SpriteElement {
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    // Zero unless the file has six values per element.
    std::array<uint16_t, 2> extra{};

    bool operator==(const SpriteElement&) const = default;
};

// A named image with a table of elements, usually read from a sprite file through the sprite cache.
class CDIBSprite : public CDIBImage {
public:
    // Failures leave their reason in the trace ring.
    [[nodiscard]] bool Read(CFileJoin& source, std::string_view name);
    // Takes picture and elements from the bytes of a sprite file; a bad file changes nothing.
    [[nodiscard]] bool Decode(ByteView file);

    // Also makes one element that covers the whole image.
    bool Create(int width, int height) override;
    // Frees the element table only; the picture stays.
    void Release() override;
    virtual std::string_view GetClsName() const { return "CDIBSprite"; }

    const std::string& Name() const { return mName; }
    void SetName(std::string_view name) { mName = name; }
    // A name that no other living sprite has, for entering a sprite made at run time in the cache.
    void SetAutoName();

    // Replaces the table by `count` empty elements. False for fewer than four values per element.
    bool InitSprtInfo(int count, int valuesPerElement);
    int ElementCount() const { return static_cast<int>(mElements.size()); }
    // An element that doesn't exist reads as all zero and ignores being set.
    SpriteElement Element(int index) const;
    void SetElement(int index, const SpriteElement& element);

    // An element unscaled at (x, y), or stretched over a rectangle. One that doesn't exist, or has
    // no area, gives a quad far off the screen.
    Quad SetVertex(int element, int x, int y, Pixel colour) const;
    Quad SetStretchVertex(int element, int x, int y, int width, int height, Pixel colour) const;
    using CDIBImage::SetStretchVertex;
    using CDIBImage::SetVertex;

private:
    std::string mName;
    std::vector<SpriteElement> mElements;
};

}  // namespace velmira
