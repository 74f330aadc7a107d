#pragma once

#include <array>

#include "graphics/image.h"
#include "graphics/scan_edges.h"

namespace velmira {

// A longer row is drawn in several runs.
inline constexpr size_t kLongestRun = 1024;

// A run of target pixels within one row of a quad, and the texel for each of them.
struct TexturedRun {
    std::span<Pixel> below;
    Pixel* texels = nullptr;
    Ramp light;
};

// Hands `draw` every visible TexturedRun of the rows from the quad's top to just above `bottom`.
template <typename Draw>
void WalkSpans(const CDIBImage& source, CDIBImage& target, const ScanEdges& edges, int bottom,
               SpanRules rules, bool bilinear, Draw draw) {
    if (source.Pixels().empty()) return;
    std::array<Pixel, kLongestRun> texels;
    for (int y = edges.Top(); y < bottom; ++y) {
        const Span span = edges.SpanAt(y, rules);
        const std::span<Pixel> row =
            target.Row(y).subspan(static_cast<size_t>(span.left), static_cast<size_t>(span.length));
        for (size_t done = 0; done < row.size(); done += texels.size()) {
            const size_t length = std::min(texels.size(), row.size() - done);
            FetchTexels(source.View(), span.texture.From(done), bilinear, {texels.data(), length});
            draw(TexturedRun{row.subspan(done, length), texels.data(), span.light.From(done)});
        }
    }
}

}  // namespace velmira
