/*
 * Times single drawing calls of CDIBImage against pixman's blend or a plain copy of a frame.
 * Drawing wraps a call into a job that makes its two pictures beforehand, so that only the call is
 * timed. The table at the end pairs each job with its reference, and building it registers the
 * pairs with the bench.
 */
#include <cmath>
#include <numbers>

#include "base/text.h"
#include "bench/pixman_blend.h"
#include "graphics/cross_fade.h"
#include "support/pictures.h"

namespace velmira::bench {
namespace {

constexpr double kCentreX = kScreenWidth / 2;
constexpr double kCentreY = kScreenHeight / 2;
constexpr double kScale = 1.3;
constexpr double kTurn = 15 * std::numbers::pi / 180;

// An opaque oval with a soft rim, transparent around it.
std::shared_ptr<CDIBImage> CharacterFrame() {
    const auto noise = NoiseFrame(1);
    return MakePicture(kScreenWidth, kScreenHeight, [&](int x, int y) {
        // 0 in the middle and 1 on the edge of an oval 400 wide and 600 high. The factor of 8000
        // makes alpha reach 255 at a distance of about 0.968, which leaves a rim some 6 pixels
        // wide at the sides.
        const double distance = std::hypot((x - kCentreX) / 200, (y - kCentreY) / 300);
        return WithAlpha(noise->At(x, y),
                         std::clamp(static_cast<int>((1 - distance) * 8000), 0, 255));
    });
}

// Scales and turns about the middle of the screen.
pixman_f_transform AboutCentre(double scale, double turn) {
    pixman_f_transform transform;
    // Each call adds its step after those before it, so the order matters: the middle goes to the
    // origin, the picture is scaled and turned there, and then it goes back. The null arguments
    // are the inverse, which isn't needed.
    pixman_f_transform_init_translate(&transform, -kCentreX, -kCentreY);
    pixman_f_transform_scale(&transform, nullptr, scale, scale);
    pixman_f_transform_rotate(&transform, nullptr, std::cos(turn), std::sin(turn));
    pixman_f_transform_translate(&transform, nullptr, kCentreX, kCentreY);
    return transform;
}

Quad WholeFrame() {
    return CDIBImage::SetVertex(0, 0, 0, 0, kScreenWidth, kScreenHeight, kHalfTransparent);
}

Quad TurnedFrame() {
    const pixman_f_transform transform = AboutCentre(kScale, kTurn);
    Quad quad = WholeFrame();
    for (Corner& corner : quad.corners) {
        pixman_f_vector point{{1.0 * corner.x, 1.0 * corner.y, 1}};
        pixman_f_transform_point(&transform, &point);
        // The casts drop the fraction, so the corners land on whole pixels.
        corner = {static_cast<int>(point.v[0]), static_cast<int>(point.v[1])};
    }
    return quad;
}

using Draw = std::function<void(const CDIBImage& source, CDIBImage& target)>;

Job Drawing(std::string name, Draw draw, std::shared_ptr<CDIBImage> (*makeSource)() = nullptr) {
    return {std::move(name), [=] {
                // Made when the job is prepared. The target isn't restored between repeats, so
                // each draws over the last one's result.
                return [draw, source = makeSource ? makeSource() : NoiseFrame(1),
                        target = NoiseFrame(2)] { draw(*source, *target); };
            }};
}

void BlendFrame(const CDIBImage& source, CDIBImage& target) {
    source.BltBlend(target, WholeFrame());
}

Ratio TurnedBlend(const std::string& sampling, bool bilinear, double atMost) {
    const Draw draw = [=, quad = TurnedFrame()](const CDIBImage& source, CDIBImage& target) {
        source.StretchBltBlend(target, quad, bilinear);
    };
    const auto reference = [=] {
        // pixman asks which source pixel belongs to a target pixel, so it needs the inverse: 1/1.3
        // and -15 degrees. The same scale both ways commutes with the turn, so the steps needn't
        // be reversed.
        return BlendWithPixman(*NoiseFrame(1), Sampling{AboutCentre(1 / kScale, -kTurn), bilinear});
    };
    return {Drawing("StretchBltBlend, turned, " + sampling, draw),
            {"pixman, turned, " + sampling, reference},
            atMost};
}

// As the message window does it, with the font opened anew for every character.
void WritePage(const CDIBImage& /*source*/, CDIBImage& target) {
    // Static, so that the conversion isn't paid for on each repeat.
    static const std::string line = ToSjis("吾輩は猫である。名前はまだ無い。どこで生れたか");
    static const FontStyle style{ToSjis("ＭＳ ゴシック"), 24};
    for (int row = 0; row < 4; ++row) {
        // Each character here is two bytes in Shift-JIS, so `at` times 12 moves on by 24 pixels,
        // the font's size. 23 characters in 4 rows make the 92 of the job's name.
        for (size_t at = 0; at < line.size(); at += 2) {
            target.BeginDrawString(style);
            target.DrawStringS(static_cast<int>(at) * 12, row * 30, 1, 1, kNoTint, kOpaqueBlack,
                               std::string_view(line).substr(at, 2));
            target.EndDrawString();
        }
    }
}

const Ratio kRatios[] = {
    {FrameCopy(), PixmanBlend()},
    {Drawing("BltBlend, random alpha", BlendFrame), PixmanBlend(), 0.5},
    {Drawing("BltBlend, character-like alpha", BlendFrame, CharacterFrame),
     {"pixman, character-like alpha", [] { return BlendWithPixman(*CharacterFrame()); }},
     0.5},
    TurnedBlend("nearest", false, 0.4),
    TurnedBlend("bilinear", true, 0.3),
    {Drawing("Copy of a frame", [](auto& source, auto& target) { source.Copy(target); }),
     FrameCopy()},
    {Drawing("Copy of a block",
             [](auto& source, auto& target) { source.Copy(target, 0, 0, 0, 0, 796, 600); }),
     FrameCopy()},
    {Drawing("CrossFade",
             [](auto& source, auto& target) {
                 CrossFade(target, source, target, 100, Arithmetic::Shifted);
             }),
     PixmanBlend()},
    {Drawing("DrawStringS, a page of 92 characters", WritePage), PixmanBlend()},
};

}  // namespace
}  // namespace velmira::bench
