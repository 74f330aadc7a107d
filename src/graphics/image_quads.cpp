/*
 * Builds quads and draws them, textured or filled, into a picture. The copy, blend, shadow and
 * fast forms hand an unscaled quad to the block functions; other textured quads go through
 * DrawQuad, where WalkSpans calls an action for each run of texels. That action is a kernel bound
 * to the quad's colour by ByRule, or a lambda where the colour isn't needed or the light varies.
 */
#include "base/trace.h"
#include "graphics/image.h"
#include "graphics/row_kernels.h"
#include "graphics/span_walker.h"

namespace velmira {
namespace {

// The add, xor, one and grey blends stop one texel short of a row's end.
constexpr SpanRules kShortOfLastTexel{.reachLastTexel = false};

template <typename Draw>
void DrawQuad(const CDIBImage& source, CDIBImage& target, const Quad& quad, SpanRules rules,
              bool bilinear, Draw draw) {
    // ClipArea rather than Bounds, so quads keep to the rows set by ClipToRows.
    const ScanEdges edges(quad, target.ClipArea());
    WalkSpans(source, target, edges, edges.Bottom(), rules, bilinear, draw);
}

auto ByRule(RowKernels::Rule rule, Pixel colour) {
    // Captured by value, since the lambda outlives both parameters.
    return [=](const TexturedRun& run) { rule(run.below, run.texels, colour); };
}

}  // namespace

Quad CDIBImage::SetVertex(int x, int y, int sourceX, int sourceY, int width, int height,
                          Pixel colour) {
    Quad quad{.colour = colour};
    quad.SetCorners(x, y, width, height);
    quad.SetTexture(sourceX, sourceY, width, height);
    return quad;
}

Quad CDIBImage::SetStretchVertex(int x, int y, int width, int height, Pixel colour) const {
    Quad quad = SetVertex(x, y, 0, 0, width, height, colour);
    // Replaces the texture points that SetVertex derived from the drawn size; the corners and
    // colour stay.
    quad.SetTexture(0, 0, mWidth, mHeight);
    return quad;
}

void CDIBImage::StretchFillBox(const Quad& quad) {
    TRACE_CALL();
    // The whole picture, not ClipArea: a row clip doesn't limit fills.
    const ScanEdges edges(quad, Bounds(), ScanEdges::Purpose::Fill);
    const auto fill = FastKernels().fill;
    for (int y = edges.Top(); y < edges.Bottom(); ++y) {
        const Span span = edges.SpanAt(y);
        fill({&At(span.left, y), static_cast<size_t>(span.length)}, 0, quad.colour);
    }
}

// Takes texels as they are, alpha included; the quad's colour has no effect on either path.
void CDIBImage::StretchBltCopy(CDIBImage& target, const Quad& quad, bool bilinear) const {
    TRACE_CALL();
    if (quad.IsUnscaled()) return Copy(target, quad);
    DrawQuad(*this, target, quad, {}, bilinear, [](const TexturedRun& run) {
        std::copy_n(run.texels, run.below.size(), run.below.begin());
    });
}

void CDIBImage::StretchBltBlend(CDIBImage& target, const Quad& quad, bool bilinear) const {
    TRACE_CALL();
    if (quad.IsUnscaled()) return BltBlend(target, quad);
    DrawQuad(*this, target, quad, {}, bilinear, ByRule(FastKernels().blend, quad.colour));
}

void CDIBImage::StretchBltBlendShadow(CDIBImage& target, const Quad& quad, bool bilinear) const {
    TRACE_CALL();
    // One corner with a positive z is enough for shading.
    if (std::ranges::all_of(quad.corners, [](const Corner& corner) { return corner.z <= 0; })) {
        return StretchBltBlend(target, quad, bilinear);
    }
    if (quad.IsUnscaled()) {
        Quad shaded = quad;
        // The whole block gets the light of its top-left corner, where stretched quads take one
        // per run. Shade divides by 256: light 128 turns a channel of 255 into 127, and light 255
        // still gives 254.
        shaded.colour = Shade(quad.colour, LightOf(quad.corners[kTopLeft]));
        return BltBlend(target, shaded);
    }
    const auto blend = FastKernels().shadedBlend;
    DrawQuad(*this, target, quad, {}, bilinear,
             [&](const TexturedRun& run) { blend(run.below, run.texels, quad.colour, run.light); });
}

void CDIBImage::StretchBltFast(CDIBImage& target, const Quad& quad, bool bilinear) const {
    TRACE_CALL();
    if (quad.IsUnscaled()) return BltFast(target, quad);
    // A different kernel from the one in BltFast, so a change to one doesn't reach the other.
    DrawQuad(*this, target, quad, {}, bilinear, ByRule(FastKernels().stretchFast, quad.colour));
}

void CDIBImage::StretchBltAddBlend(CDIBImage& target, const Quad& quad) const {
    TRACE_CALL();
    // Unscaled quads are walked too, since the block functions take no span rules.
    DrawQuad(*this, target, quad, kShortOfLastTexel, false,
             ByRule(FastKernels().addBlend, quad.colour));
}

void CDIBImage::StretchBltXorBlend(CDIBImage& target, const Quad& quad) const {
    TRACE_CALL();
    DrawQuad(*this, target, quad, kShortOfLastTexel, false,
             ByRule(FastKernels().xorBlend, quad.colour));
}

void CDIBImage::StretchBltOneBlend(CDIBImage& target, const Quad& quad) const {
    TRACE_CALL();
    DrawQuad(*this, target, quad, kShortOfLastTexel, false,
             ByRule(FastKernels().oneBlend, quad.colour));
}

void CDIBImage::StretchBltGrayBlend(CDIBImage& target, const Quad& quad) const {
    TRACE_CALL();
    DrawQuad(*this, target, quad, kShortOfLastTexel, false,
             ByRule(FastKernels().grayBlend, quad.colour));
}

}  // namespace velmira
