#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/image.h"

namespace velmira {

// A point of a mesh and the texel that it shows.
struct MeshPoint {
    Corner corner;
    TexturePoint texture;
};

// Calls `draw` with each cell of a mesh whose points are listed row by row.
template <typename Draw>
void ForEachCell(std::span<const MeshPoint> points, size_t columns, Pixel colour, Draw draw) {
    for (size_t at = 0; at + columns + 1 < points.size(); ++at) {
        if (at % columns == columns - 1) continue;
        const MeshPoint& topLeft = points[at];
        const MeshPoint& topRight = points[at + 1];
        const MeshPoint& bottomRight = points[at + columns + 1];
        const MeshPoint& bottomLeft = points[at + columns];
        draw(Quad{{topLeft.corner, topRight.corner, bottomRight.corner, bottomLeft.corner},
                  {topLeft.texture, topRight.texture, bottomRight.texture, bottomLeft.texture},
                  colour});
    }
}

// Blends the cells of a warped mesh so that no target pixel is blended twice, however the cells
// overlap. Cells are half-open: the right end of each row is left to the neighbour.
class MeshPainter {
public:
    // Whether a cell draws its bottom row or leaves it to the cell below. A cell that shows only
    // one row always draws it.
    enum class BottomRow { Drawn, LeftOut };

    // Starts a mesh: no pixel of a target of this size counts as drawn.
    void Clear(const CDIBImage& target);

    // PixelBlend of the nearest texel with the cell's colour. An unscaled upright cell goes through
    // BltBlend instead, without its right column and bottom row, and is not marked as drawn.
    void Blend(const CDIBImage& source, CDIBImage& target, const Quad& cell, BottomRow bottomRow);

private:
    std::vector<uint8_t> mDrawn;
};

}  // namespace velmira
