/*
 * Blends mesh cells against a record, one byte per target pixel, of what the mesh has drawn, so
 * the first texel that isn't transparent wins a pixel. Clear has to precede each new mesh, as
 * Blend resets the record only when the pixel count differs.
 */
#include "graphics/mesh_painter.h"

#include "graphics/row_kernels.h"
#include "graphics/span_walker.h"

namespace velmira {

void MeshPainter::Clear(const CDIBImage& target) {
    mDrawn.assign(target.Pixels().size(), 0);
}

void MeshPainter::Blend(const CDIBImage& source, CDIBImage& target, const Quad& cell,
                        BottomRow bottomRow) {
    const Rect bounds = cell.Bounds();
    if (cell.IsUnscaled()) {
        const TexturePoint& first = cell.texture[kTopLeft];
        return source.BltBlend(target, bounds.left, bounds.top, first.u, first.v,
                               bounds.Width() - 1, bounds.Height() - 1, cell.colour);
    }
    if (mDrawn.size() != target.Pixels().size()) Clear(target);

    const ScanEdges edges(cell, target.Bounds());
    // A cell cut off by the target keeps its last visible row: one that ends at 40 in a target 30
    // high still draws row 29, as that isn't its bottom row.
    const bool leavesRow = bottomRow == BottomRow::LeftOut && edges.Bottom() == bounds.bottom &&
                           edges.Bottom() - edges.Top() > 1;
    const RowKernels& kernels = FastKernels();
    WalkSpans(source, target, edges, edges.Bottom() - (leavesRow ? 1 : 0), {.openRight = true},
              false, [&](const TexturedRun& run) {
                  // Runs lie in the target's own pixels, so the distance from their start is the
                  // index.
                  uint8_t* drawn = mDrawn.data() + (run.below.data() - target.Pixels().data());
                  // A texel made transparent leaves its pixel alone.
                  for (size_t i = 0; i < run.below.size(); ++i) {
                      const Pixel texel = drawn[i] ? 0 : run.texels[i];
                      run.texels[i] = texel;
                      // Judged before tinting, so a colour of alpha 0 still marks the pixel.
                      drawn[i] |= AlphaOf(texel) != 0;
                  }
                  kernels.blend(run.below, run.texels, cell.colour);
              });
}

}  // namespace velmira
