/*
 * Provides the work that other jobs are measured against: pixman's blend and cross-fade, and a
 * memcpy of a frame. Each job converts or makes its pictures while it is prepared and returns a
 * closure that holds them, so only the compositing or copying is timed.
 */
#include "bench/pixman_blend.h"

#include <cstring>

#include "support/pictures.h"

namespace velmira::bench {
namespace {

using PixmanImage = std::shared_ptr<pixman_image_t>;

PixmanImage ToPixman(const CDIBImage& image, pixman_format_code_t format = PIXMAN_a8r8g8b8) {
    PixmanImage copy(pixman_image_create_bits(format, image.Width(), image.Height(), nullptr, 0),
                     pixman_image_unref);
    // pixman's colours are multiplied by their alpha, and it skips only pixels that are all zero.
    std::ranges::transform(image.Pixels(), pixman_image_get_data(copy.get()), [](Pixel pixel) {
        // Opaque colour mixed into zero by the pixel's alpha gives the multiplied form, alpha
        // included: 0x80FFFFFF becomes 0x80808080.
        return Mix(0, pixel | kAlphaMask, AlphaOf(pixel), Arithmetic::Exact);
    });
    return copy;
}

PixmanImage HalfMask() {
    // pixman's channels have 16 bits; the factor 0x101 spreads 8 bits over them, so 0x80 becomes
    // 0x8080 and 0xFF becomes 0xFFFF.
    const pixman_color_t colour{.alpha = AlphaOf(kHalfTransparent) * 0x101};
    return {pixman_image_create_solid_fill(&colour), pixman_image_unref};
}

void CompositeFrame(pixman_op_t operation, const PixmanImage& above, const PixmanImage& mask,
                    const PixmanImage& below) {
    pixman_image_composite32(operation, above.get(), mask.get(), below.get(), 0, 0, 0, 0, 0, 0,
                             kScreenWidth, kScreenHeight);
}

}  // namespace

std::shared_ptr<CDIBImage> NoiseFrame(unsigned seed) {
    return NoisePicture(kScreenWidth, kScreenHeight, seed);
}

Work BlendWithPixman(const CDIBImage& source, std::optional<Sampling> sampling) {
    const PixmanImage above = ToPixman(source);
    const PixmanImage below = ToPixman(*NoiseFrame(2));
    const PixmanImage mask = HalfMask();
    if (sampling) {
        pixman_transform_t transform;
        pixman_transform_from_pixman_f_transform(&transform, &sampling->transform);
        pixman_image_set_transform(above.get(), &transform);
        pixman_image_set_filter(above.get(),
                                sampling->bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                                nullptr, 0);
    }
    // Copies of the shared pointers keep the images alive. The source was converted above, so
    // callers may pass a temporary.
    return [=] { CompositeFrame(PIXMAN_OP_OVER, above, mask, below); };
}

Job PixmanBlend() {
    return {"P: pixman's blend of a frame", [] { return BlendWithPixman(*NoiseFrame(1)); }};
}

Job PixmanCrossFade() {
    return {"pixman's cross-fade", [] {
                const auto frame = [](unsigned seed) {
                    // This format has no alpha, so pixman takes the frames as opaque.
                    return ToPixman(*NoiseFrame(seed), PIXMAN_x8r8g8b8);
                };
                return [from = frame(1), to = frame(2), target = frame(3), mask = HalfMask()] {
                    // SRC replaces the whole target, so it has to come first, and no repeat
                    // depends on the one before.
                    CompositeFrame(PIXMAN_OP_SRC, from, nullptr, target);
                    CompositeFrame(PIXMAN_OP_OVER, to, mask, target);
                };
            }};
}

Job FrameCopy() {
    return {"memcpy of a frame", [] {
                return [from = NoiseFrame(1), to = NoiseFrame(2)] {
                    std::memcpy(to->Pixels().data(), from->Pixels().data(),
                                from->Pixels().size_bytes());
                };
            }};
}

}  // namespace velmira::bench
