/*
 * Fetches the texels of a span by trimming it from both ends until the rest lies inside the
 * source, and leaves that rest to a row kernel, which can then do without bounds checks.
 */
#include "graphics/texture.h"

#include "graphics/row_kernels.h"

namespace velmira {

void FetchTexels(PictureView source, const TextureWalk& walk, bool bilinear,
                 std::span<Pixel> texels) {
    const int width = source.size.width;
    const int height = source.size.height;
    // Bilinear sampling also reads the texels to the right and below, so in a source 64 wide
    // column 63 already counts as the edge.
    const int margin = bilinear ? 1 : 0;
    const auto isInside = [&](size_t pixel) {
        return IsIndex(walk.u.WholeAt(pixel), width - margin) &&
               IsIndex(walk.v.WholeAt(pixel), height - margin);
    };
    const auto fetchOnEdge = [&](size_t pixel) {
        const int x = std::clamp(walk.u.WholeAt(pixel), 0, width - 1);
        const int y = std::clamp(walk.v.WholeAt(pixel), 0, height - 1);
        texels[pixel] = source.pixels[static_cast<size_t>(y * width + x)];
    };

    // The walk is straight, so everything between two pixels that are inside is inside too.
    size_t begin = 0;
    size_t end = texels.size();
    while (begin < end && !isInside(begin)) fetchOnEdge(begin++);
    while (begin < end && !isInside(end - 1)) fetchOnEdge(--end);

    const RowKernels& kernels = FastKernels(Arithmetic::Exact);
    const auto fetch = bilinear ? kernels.fetchBilinear : kernels.fetchNearest;
    fetch(texels.subspan(begin, end - begin), source, walk.From(begin));
}

}  // namespace velmira
