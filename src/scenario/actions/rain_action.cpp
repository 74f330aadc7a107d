/*
 * Simulates falling sprites around a picture. A drop holds only its starting place, its time and
 * its random traits. MoveRain advances the times and replaces drops that have fallen far enough,
 * and DrawRain derives the quads from them. A drop's index decides its speed, so drops are
 * replaced in place and mDrops is not reordered.
 */
#include "scenario/actions/rain_action.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/bytes.h"
#include "base/trace.h"
#include "scenario/actions/cycle.h"
#include "scenario/camera.h"
#include "screens/transitions/effect_math.h"

namespace velmira {
namespace {

constexpr size_t kSavedNameSize = 64;

// Where drops begin, in pixels.
constexpr int kStartY = -1000;
constexpr int kLeftmost = -100;
constexpr int kSkyWidth = 1000;
constexpr int kFarthest = 100;
constexpr int kSkyDepth = 200;
constexpr int kUpwindShift = 400;

// Pixels in one fall period. The first half of the drops are the slow ones.
constexpr float kSlowFall = 3000;
constexpr float kFastFall = 5000;
constexpr float kWindDrift = 3000;

// A drop is a tenth to the whole of its sprite's length.
constexpr float kSmallestScale = 0.1f;
// With 0 to 999 steps the scale runs from 0.1 to 0.9991.
constexpr float kScaleStep = 0.0009f;
constexpr int kScaleSteps = 1000;

constexpr int kLongestRestartWait = 500;
constexpr float kFadeInsPerFall = 10;
constexpr int kFullAlpha = 128;

int SignOf(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

RainAction::RainAction(const RainSetup& setup, SpriteHandle sprite)
    : mSetup(setup), mSprite(std::move(sprite)) {
    if (!mSprite) return;
    mDrops.resize(std::clamp(setup.dropCount, 0, kMaxDrops));
    // Waits spread over a whole fall period keep the first drops from falling as one sheet.
    for (Drop& drop : mDrops) drop = MakeDrop(FallPeriod());
}

RainAction RainAction::SetupRain(const RainSetup& setup, CSpriteCache& sprites) {
    TRACE_CALL();
    return {setup, sprites.Read(setup.spriteName)};
}

RainAction RainAction::LoadRain(const RainSetup& setup, CSpriteCache& sprites, ByteReader& in) {
    TRACE_CALL();
    in.Skip(sizeof(int32_t));
    return {setup, sprites.Read(in.Text(kSavedNameSize))};
}

void RainAction::SaveRain(ByteWriter& out) const {
    TRACE_CALL();
    out.I32(0);  // a time that is always 0
    out.Text(mSetup.spriteName, kSavedNameSize);
}

void RainAction::MoveRain(int step, ActionStatus& status) {
    TRACE_CALL();
    status.Settle();
    for (Drop& drop : mDrops) {
        drop.time = SaturatingAdd(drop.time, step);
        const int fallen = Truncate(ShareOf(drop.time, FallPeriod()) * kSlowFall);
        // All drops are measured by the slow fall, so a fast one is further down when it is
        // replaced. A waiting drop has fallen a negative way and can't pass this test.
        if (fallen > kScreenHeight - kStartY) drop = MakeDrop(kLongestRestartWait);
    }
    status.changed = true;
}

void RainAction::DrawRain(const ActionDrawRequest& request, const ActionStatus& status) const {
    TRACE_CALL();
    const std::vector<Quad> drops = status.playing ? FallingDrops(request) : std::vector<Quad>();
    const auto draw = [&](std::span<const Quad> some) {
        // Drops exist only when there is a sprite, so mSprite is set here.
        for (const Quad& drop : some) mSprite->StretchBltBlend(request.target, drop, request.anti);
    };
    // Only a blended picture lets drops be seen behind it.
    const size_t behind = request.blend ? drops.size() / 2 : 0;
    draw(std::span(drops).first(behind));
    request.Draw(request.Rectangle());
    draw(std::span(drops).subspan(behind));
}

int RainAction::FallPeriod() const {
    // At least 1, because the constructor passes it to MakeDrop, which takes a remainder by it.
    return std::max(mSetup.fallPeriod, 1);
}

// longestWait must be above 0. With a positive wind x runs from -500 to 499 instead of -100 to
// 899, which makes up for the drift to the right.
RainAction::Drop RainAction::MakeDrop(int longestWait) const {
    return {.x = Random() % kSkyWidth + kLeftmost - SignOf(mSetup.wind) * kUpwindShift,
            .z = kFarthest - Random() % kSkyDepth,
            .time = -(Random() % longestWait),
            .swayBearing = RandomFraction() * kFullTurn,
            .scale = Random() % kScaleSteps * kScaleStep + kSmallestScale};
}

Quad RainAction::QuadOf(const Drop& drop, float fallLength,
                        const ActionDrawRequest& request) const {
    const float fall = ShareOf(drop.time, FallPeriod());
    const float sway = std::sin(fall * (2 * kFullTurn)) * mSetup.sway;
    // The wind accelerates the drop.
    const float drift = fall * std::trunc(fall * kWindDrift * SignOf(mSetup.wind));
    // The drift grows with the square of the fall: 750 pixels at a half, 3000 at the whole. Only
    // the wind's sign counts here; its strength goes into the slant.
    const double x = drop.x + std::trunc(sway * std::sin(drop.swayBearing)) + std::trunc(drift);
    const double y = kStartY + std::trunc(fall * fallLength);
    const double z = drop.z + std::trunc(sway * std::cos(drop.swayBearing));

    const int length = Truncate(mSprite->Height() * drop.scale);
    const bool billboard = request.camera && request.camera->IsBillboard();
    // The wind acts as a percentage of the drop's length: 40 pixels at a wind of 50 lean by 20.
    // Dividing first would lose the fraction.
    const double slant = billboard ? 0 : int64_t{length} * mSetup.wind / 100;
    const double right = x + mSprite->Width() - 1;
    const double bottom = y + length - 1;

    const float appeared = std::min(fall * kFadeInsPerFall, 1.0f);
    // At full appearance a z of 100 gives 128 and a z of 0 gives 64. At a fall of 0.05 the drop
    // has half of that.
    const int alpha = Truncate(appeared * (drop.z + kFarthest) / kSkyDepth * kFullAlpha);
    Quad quad{.corners = {SaturatedCorner(x, y, z), SaturatedCorner(right, y, z),
                          SaturatedCorner(right + slant, bottom, z),
                          SaturatedCorner(x + slant, bottom, z)},
              .colour = WithAlpha(request.colour, alpha)};
    quad.SetTexture(0, 0, mSprite->Width(), mSprite->Height());
    return quad;
}

std::vector<Quad> RainAction::FallingDrops(const ActionDrawRequest& request) const {
    std::vector<Quad> quads;
    quads.reserve(mDrops.size());
    for (size_t i = 0; i < mDrops.size(); ++i) {
        // A waiting drop has a negative fall, which would place it above its start and make its
        // alpha negative.
        if (mDrops[i].time < 0) continue;
        quads.push_back(QuadOf(mDrops[i], i < mDrops.size() / 2 ? kSlowFall : kFastFall, request));
    }
    request.Project(quads);
    // Sorted by the projected z, so this comes after Project. DrawRain splits the result by this
    // order: the half with the smaller z goes behind a blended picture.
    std::ranges::stable_sort(quads, {}, [](const Quad& quad) { return quad.corners[kTopLeft].z; });
    return quads;
}

}  // namespace velmira
