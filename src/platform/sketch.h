#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/surface.h"

namespace velmira {

class Font;

// A small picture with smooth-edged shapes and text, for what the program draws outside the game:
// its dialogs and its icon. Colours are opaque 0xAARRGGBB; only the background may be transparent.
class Sketch {
public:
    Sketch(Size size, uint32_t background);

    void RoundedBox(const Rect& box, double radius, uint32_t colour);
    void Disc(Point centre, int radius, uint32_t colour);
    void Line(Point from, Point to, double width, uint32_t colour);
    // One line of code page 932 text.
    void Text(const Font& font, std::string_view text, Point topLeft, uint32_t colour);

    PictureView view() const { return {mPixels, mSize}; }

private:
    // How far a place lies outside a shape; negative inside it.
    using Distance = std::function<double(double x, double y)>;

    void Fill(const Rect& bounds, const Distance& distance, uint32_t colour);
    void Cover(Point pixel, double coverage, uint32_t colour);

    Size mSize;
    std::vector<uint32_t> mPixels;
};

}  // namespace velmira
