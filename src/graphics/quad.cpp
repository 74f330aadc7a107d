/*
 * Fills, moves, measures and serialises the corners of a Quad and the texture points paired with
 * them. Both setters go through Upright, so a corner and its texture point share an index, and
 * Bounds and IsUnscaled rely on the inclusive far edges that it makes. Save and Load walk the same
 * fields in the same order and must change together.
 */
#include "graphics/quad.h"

#include "base/bytes.h"
#include "base/numeric.h"

namespace velmira {
namespace {

template <typename Place>
std::array<Place, 4> Upright(int left, int top, int width, int height) {
    // The last pixel is inclusive: left 10 and width 4 give right 13.
    const int right = WrappingSub(WrappingAdd(left, width), 1);
    const int bottom = WrappingSub(WrappingAdd(top, height), 1);
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

}  // namespace

void Quad::SetCorners(int x, int y, int width, int height) {
    corners = Upright<Corner>(x, y, width, height);
}

void Quad::SetTexture(int u, int v, int width, int height) {
    texture = Upright<TexturePoint>(u, v, width, height);
}

void Quad::Offset(int dx, int dy) {
    for (Corner& corner : corners) {
        corner = {WrappingAdd(corner.x, dx), WrappingAdd(corner.y, dy), corner.z};
    }
}

Rect Quad::Bounds() const {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Corner::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Corner::y);
    return {left.x, top.y, right.x + 1, bottom.y + 1};
}

bool Quad::IsUnscaled() const {
    const Corner& first = corners[kTopLeft];
    // Distances between inclusive corners, one less than the size: 10 pixels give 9, and a single
    // pixel gives 0, which fails the test below.
    const int width = corners[kBottomRight].x - first.x;
    const int height = corners[kBottomRight].y - first.y;
    const auto liesAt = [&](size_t index, int dx, int dy) {
        return corners[index].x == first.x + dx && corners[index].y == first.y + dy &&
               texture[index].u == texture[kTopLeft].u + dx &&
               texture[index].v == texture[kTopLeft].v + dy;
    };
    return width > 0 && height > 0 && liesAt(kTopRight, width, 0) &&
           liesAt(kBottomRight, width, height) && liesAt(kBottomLeft, 0, height);
}

void Quad::Save(ByteWriter& out) const {
    for (const Corner& corner : corners) {
        for (const int16_t value : {corner.x, corner.y, corner.z}) out.I16(value);
    }
    for (const TexturePoint& point : texture) {
        for (const int16_t value : {point.u, point.v}) out.I16(value);
    }
    out.U32(colour);
}

void Quad::Load(ByteReader& in) {
    // Braces evaluate the reads from left to right; constructor parentheses would leave their
    // order open.
    for (Corner& corner : corners) corner = {in.I16(), in.I16(), in.I16()};
    for (TexturePoint& point : texture) point = {in.I16(), in.I16()};
    colour = in.U32();
}

}  // namespace velmira
