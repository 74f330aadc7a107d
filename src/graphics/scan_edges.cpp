/*
 * Turns a quad into one horizontal span per visible row. The constructor walks the four edges, and
 * Record keeps the leftmost and rightmost crossing of each row; SpanAt later clips a row sideways
 * and builds its ramps. mRows covers just the rows of mArea, so y must be at least Top() and less
 * than Bottom().
 */
#include "graphics/scan_edges.h"

#include <utility>

namespace velmira {
namespace {

// Starts at `from` and moves by `distance` in `steps` steps, each rounded toward zero.
Ramp MakeRamp(int from, int distance, int steps) {
    return {static_cast<int32_t>(from * kFixedOne),
            distance == 0 ? 0 : static_cast<int32_t>(distance * kFixedOne / steps)};
}

}  // namespace

ScanEdges::ScanEdges(const Quad& quad, const Rect& clip, Purpose purpose)
    : mArea(Intersect(quad.Bounds(), clip)) {
    if (mArea.IsEmpty()) return;
    mRows.resize(static_cast<size_t>(mArea.Height()));

    const auto crossingAt = [&](size_t index) {
        return Crossing{quad.corners[index].x, quad.texture[index].u, quad.texture[index].v,
                        LightOf(quad.corners[index])};
    };
    for (size_t from = 0; from < quad.corners.size(); ++from) {
        const size_t to = (from + 1) % quad.corners.size();
        if (purpose == Purpose::Fill) {
            TScanEdgeForFill(quad.corners[from], quad.corners[to]);
        } else {
            TScanEdge(quad.corners[from].y, crossingAt(from), quad.corners[to].y, crossingAt(to));
        }
    }
}

void ScanEdges::TScanEdge(int fromY, Crossing from, int toY, Crossing to) {
    // Walking every edge downward rounds it the same way in both directions, so two quads that
    // share an edge get the same x on it.
    if (fromY > toY) {
        std::swap(fromY, toY);
        std::swap(from, to);
    }
    const int first = std::max(fromY, Top());
    const int last = std::min(toY, Bottom() - 1);
    if (first > last) return;
    // A level edge has no rows to divide by, so both its ends are recorded.
    if (fromY == toY) {
        Record(first, from);
        Record(first, to);
        return;
    }

    const int rows = toY - fromY;
    const Ramp x = MakeRamp(from.x, to.x - from.x, rows);
    const Ramp u = MakeRamp(from.u, to.u - from.u, rows);
    const Ramp v = MakeRamp(from.v, to.v - from.v, rows);
    const Ramp light = MakeRamp(from.light, to.light - from.light, rows);
    for (int y = first; y <= last; ++y) {
        // Counted from the corner, not from the clip: an edge that starts at y -5 and is clipped
        // at 0 begins with step 5.
        const auto row = static_cast<size_t>(y - fromY);
        Record(y, {x.WholeAt(row), u.WholeAt(row), v.WholeAt(row), light.WholeAt(row)});
    }
}

void ScanEdges::TScanEdgeForFill(const Corner& from, const Corner& to) {
    TScanEdge(from.y, {from.x}, to.y, {to.x});
}

void ScanEdges::Record(int y, const Crossing& crossing) {
    Row& row = mRows[static_cast<size_t>(y - Top())];
    if (crossing.x < row.left.x) row.left = crossing;
    if (crossing.x > row.right.x) row.right = crossing;
}

Span ScanEdges::SpanAt(int y, SpanRules rules) const {
    const auto& [left, right] = mRows[static_cast<size_t>(y - Top())];
    const int begin = std::max(left.x, mArea.left);
    const int end = std::min(rules.openRight ? right.x : right.x + 1, mArea.right);
    if (begin >= end) return {};

    // Steps come from the unclipped row, and the ramps then skip the hidden pixels, so clipping
    // doesn't shift the texture. With x and u both from 0 to 9 there are 10 pixels, and the extra
    // texel makes the step 10 / 10 = 1; without it, steps of 9 / 10 would end at about 8.1.
    const int pixels = right.x - left.x + 1;
    const int beyond = rules.reachLastTexel ? 1 : 0;
    const TextureWalk texture{MakeRamp(left.u, right.u - left.u + beyond, pixels),
                              MakeRamp(left.v, right.v - left.v + beyond, pixels)};
    const Ramp light = MakeRamp(left.light, right.light - left.light, pixels);
    const auto hidden = static_cast<size_t>(begin - left.x);
    return {begin, end - begin, texture.From(hidden), light.From(hidden)};
}

}  // namespace velmira
