/*
 * Breaks the old picture into shards that fly off and uncover the new one. InitGlass cuts the
 * shards and gives them headings and spins; MoveGlass then places them for the current progress,
 * and DrawGlass paints them where the last MoveGlass left them. Positions are worked out from the
 * resting place and not from the previous frame, so skipped frames do no harm.
 */
#include "screens/transitions/glass_effect.h"

#include <cmath>

#include "base/trace.h"

namespace velmira {
namespace {

constexpr int kShardsPerSide = 9;
// Nine widths come to 799 and nine heights to 599, so the last grid point is the last pixel of an
// 800 by 600 picture.
constexpr float kShardWidth = 88.77778f;
constexpr float kShardHeight = 66.55556f;
// Where the glass is struck, a little above and left of the centre.
constexpr Point kImpact{320, 240};
constexpr float kFlightLength = 800;
constexpr float kEyeDistance = 1000;
constexpr float kNearLimit = 0.0001f;
constexpr Pixel kBackTint = 0xFF808080;

Point GridPoint(int row, int column) {
    return {Truncate(column * kShardWidth), Truncate(row * kShardHeight)};
}

CVector Heading(GlassTransition::Mode mode, Point origin, Size size) {
    const float x = origin.x + size.width * 0.5f - kImpact.x;
    const float y = origin.y + size.height * 0.5f - kImpact.y;
    constexpr float kFanOut = 0.001f;
    constexpr float kRecede = 0.1f;
    constexpr float kApproach = -5;
    switch (mode) {
        case GlassTransition::Mode::Burst: {
            const CVector outward = CVector(x, y, 0, 0).Normalize3();
            // The z part outweighs the sideways part five to one: of a flight of 800 about 784
            // goes along z and 157 across.
            return CVector(outward.x, outward.y, kApproach, 0).Normalize3();
        }
        // In the four straight modes the fan is slight: a shard 400 pixels right of the impact
        // moves 0.4 sideways for each 1 upwards.
        case GlassTransition::Mode::Up: return CVector(x * kFanOut, -1, kRecede, 0).Normalize3();
        case GlassTransition::Mode::Down: return CVector(x * kFanOut, 1, kRecede, 0).Normalize3();
        case GlassTransition::Mode::Left: return CVector(-1, y * kFanOut, kRecede, 0).Normalize3();
        case GlassTransition::Mode::Right: return CVector(1, y * kFanOut, kRecede, 0).Normalize3();
    }
    return {};
}

// Up to a full turn either way.
float RandomSpin() {
    return RandomFraction() * (2 * kFullTurn) - kFullTurn;
}

Corner Project(CVector point, const CMatrix& view) {
    point.MulMatrix(view);
    // A z of 0 has no projection and would divide by zero, so the corner goes to the middle of the
    // screen.
    if (point.z == 0) return {kCentreX, kCentreY};
    // This is 1 at the eye distance, where sizes are kept; at twice that distance they are halved.
    const float distance = point.z * (1 / kEyeDistance);
    return SaturatedCorner(point.x / distance + (kCentreX + 0.5f),
                           point.y / distance + (kCentreY + 0.5f), distance);
}

bool ShowsBack(const Quad& quad) {
    const Corner pivot = quad.corners[kTopLeft];
    const auto turnsBack = [=](Corner a, Corner b) {
        return int64_t{a.x - pivot.x} * (b.y - pivot.y) < int64_t{a.y - pivot.y} * (b.x - pivot.x);
    };
    // Seen from the front the corners run clockwise on the screen, and a negative cross product
    // means they run the other way. Both triangles of the quad are tested, since either may turn
    // over first. A quad seen edge-on counts as front.
    return turnsBack(quad.corners[kTopRight], quad.corners[kBottomRight]) ||
           turnsBack(quad.corners[kBottomRight], quad.corners[kBottomLeft]);
}

}  // namespace

int GlassEffect::InitGlass(const GlassTransition& glass, const Materials&) {
    TRACE_CALL();
    for (int row = 0; row < kShardsPerSide; ++row) {
        for (int column = 0; column < kShardsPerSide; ++column) {
            const auto [x, y] = GridPoint(row, column);
            const Point last = GridPoint(row + 1, column + 1);
            Shard& shard = mShards.emplace_back();
            shard.origin = {x, y};
            // The extra pixel makes neighbours overlap by one column and row: the first shard
            // covers columns 0 to 88 and the next starts at 88.
            shard.size = {last.x - x + 1, last.y - y + 1};
            shard.heading = Heading(glass.mode, shard.origin, shard.size);
            shard.spinZ = RandomSpin();
            shard.spinX = RandomSpin();
            shard.spinY = RandomSpin();
            shard.quad =
                CDIBImage::SetVertex(x, y, x, y, shard.size.width, shard.size.height, kNoTint);
        }
    }
    return glass.duration;
}

void GlassEffect::MoveGlass(const Stage& stage) {
    TRACE_CALL();
    // The sine starts fast and eases out: at half the time the shards have covered about 0.71 of
    // their way.
    const float flight = std::sin(stage.Progress() * kQuarterTurn);
    const CMatrix view = FrontalView(kEyeDistance, kNearLimit);
    for (Shard& shard : mShards) shard.Fly(flight, view);
}

void GlassEffect::DrawGlass(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    stage.to.Copy(target);
    for (const Shard& shard : mShards) stage.from.StretchBltFast(target, shard.quad);
}

void GlassEffect::Shard::Fly(float flight, const CMatrix& view) {
    const CVector travel = heading.MulScalar(kFlightLength * flight);
    const float halfWidth = size.width * 0.5f;
    const float halfHeight = size.height * 0.5f;
    // Measured from the middle of the screen, because Project puts x and y of 0 there.
    const CVector centre(Truncate(origin.x + travel.x) + halfWidth - kCentreX,
                         Truncate(origin.y + travel.y) + halfHeight - kCentreY, Truncate(travel.z),
                         0);

    CMatrix tilt;
    // The order Z, X, Y matters, as rotations about different axes cannot be swapped.
    tilt.MulMatrix(CMatrix().CreateRotZ(flight * spinZ), CMatrix().CreateRotX(flight * spinX));
    CMatrix rotation;
    rotation.MulMatrix(tilt, CMatrix().CreateRotY(flight * spinY));

    const auto corner = [&](float x, float y) {
        const CVector turned = CVector(x, y, 0, 1).MulMatrix(rotation);
        return Project({turned.x + centre.x, turned.y + centre.y, turned.z + centre.z, 1}, view);
    };
    quad.corners = {corner(-halfWidth, -halfHeight), corner(halfWidth, -halfHeight),
                    corner(halfWidth, halfHeight), corner(-halfWidth, halfHeight)};
    quad.colour = ShowsBack(quad) ? kBackTint : kNoTint;
}

}  // namespace velmira
