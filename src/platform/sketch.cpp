/*
 * Draws shapes by distance: RoundedBox and Line each hand Fill a function that tells how far a
 * point lies from the shape's edge, and Disc is a box that is all corners. Fill turns the distance
 * at a pixel's centre into a coverage from 0 to 1, while Text derives it from the font's ink. Both
 * end in Cover, which mixes in the colour and checks no bounds.
 */
#include "platform/sketch.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"

namespace velmira {
namespace {

constexpr uint32_t kAlphaMask = 0xFF000000;

}  // namespace

Sketch::Sketch(Size size, uint32_t background)
    : mSize(size), mPixels(static_cast<size_t>(size.width) * size.height, background) {}

void Sketch::RoundedBox(const Rect& box, double radius, uint32_t colour) {
    const auto distance = [&](double x, double y) {
        // Measured from the box shrunk by the radius. In a box from 0 to 10 with radius 2, the
        // point (9.5, 9.5) gives 1.5 both ways, which is 2.12 - 2 = 0.12 outside the round corner.
        const double dx = std::max(box.left + radius - x, x - (box.right - radius));
        const double dy = std::max(box.top + radius - y, y - (box.bottom - radius));
        return (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - radius;
    };
    Fill(box, distance, colour);
}

void Sketch::Disc(Point centre, int radius, uint32_t colour) {
    RoundedBox({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, radius,
               colour);
}

void Sketch::Line(Point from, Point to, double width, uint32_t colour) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const auto distance = [&](double x, double y) {
        const double projected = (x - from.x) * dx + (y - from.y) * dy;
        // Clamping gives the line round ends. The floor of 1 matters only when both points
        // coincide, and then yields a dot instead of a division by zero.
        const double along = std::clamp(projected / std::max(dx * dx + dy * dy, 1.0), 0.0, 1.0);
        return std::hypot(x - from.x - along * dx, y - from.y - along * dy) - width / 2;
    };
    const int margin = static_cast<int>(width) + 1;
    Fill({std::min(from.x, to.x) - margin, std::min(from.y, to.y) - margin,
          std::max(from.x, to.x) + margin, std::max(from.y, to.y) + margin},
         distance, colour);
}

void Sketch::Text(const Font& font, std::string_view text, Point topLeft, uint32_t colour) {
    font.Rasterise(text, topLeft, GlyphEdges::Smooth, {0, 0, mSize.width, mSize.height},
                   [&](Point pixel, int ink) { Cover(pixel, 1.0 * ink / Font::kFullInk, colour); });
}

void Sketch::Fill(const Rect& bounds, const Distance& distance, uint32_t colour) {
    for (int y = std::max(bounds.top, 0); y < std::min(bounds.bottom, mSize.height); ++y) {
        for (int x = std::max(bounds.left, 0); x < std::min(bounds.right, mSize.width); ++x) {
            // The edge is one pixel wide: 0.5 inside is full, 0.5 outside is nothing, and 0.12
            // outside covers 0.38.
            Cover({x, y}, std::clamp(0.5 - distance(x + 0.5, y + 0.5), 0.0, 1.0), colour);
        }
    }
}

void Sketch::Cover(Point pixel, double coverage, uint32_t colour) {
    uint32_t& target = mPixels[pixel.y * mSize.width + pixel.x];
    // A transparent pixel has no colour to mix with.
    const uint32_t below = target & kAlphaMask ? target : colour & ~kAlphaMask;
    target = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Half coverage of 0xFF204060 on a transparent pixel gives 0x80204060.
        const double mixed = std::lerp(below >> shift & 0xFF, colour >> shift & 0xFF, coverage);
        target |= static_cast<uint32_t>(std::lround(mixed)) << shift;
    }
}

}  // namespace velmira
