/*
 * Moves a picture as a whole or in pieces: turning while it grows, twisting away on a mesh,
 * bouncing, sliding in as two halves or swinging round like a door. Frames are worked out from the
 * stage's progress and what Init stored, not from the frame before, so they may be skipped. Most
 * effects do this inside Draw; the door is projected in MoveRotDoor, which has to run before
 * DrawRotDoor shows the result.
 */
#include "screens/transitions/moving_effects.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "graphics/mesh_painter.h"

namespace velmira {
namespace {

constexpr int kTwistPoints = 50;  // along each side of the mesh
constexpr float kTwistCentre = 25.5f;
constexpr float kTwistCellWidth = 15.98f;
constexpr float kTwistCellHeight = 11.98f;
// The distance of a point 25 cells away both across and down, 25 times the square root of 2.
constexpr float kTwistCornerDistance = 35.355339f;
constexpr float kTwistAtCorner = 2 * kFullTurn;

// Far off the screen, yet near enough for a picture's corners to fit into 16 bits.
constexpr float kFarthestBounce = 30000;

constexpr float kKacchinMeeting = 0.3f;  // the progress at which the halves meet
// The speeds of sliding in before it and of settling after it.
constexpr float kKacchinSlideRate = 3.3333333f;
// About 1 / 0.7, which brings the rattle's strength down to 0 just as the progress reaches 1.
constexpr float kKacchinSettleRate = 1.4285715f;
constexpr float kKacchinRattle = 100;  // pixels

constexpr float kDoorDistance = 2500;
constexpr float kDoorNearPlane = 0.1f;
// A corner nearer than this share of the eye's distance, or behind the eye, goes to (0, 0).
constexpr float kDoorNearestShare = 0.1f;
constexpr float kDoorDarknessPerDepth = 0.51f;

// How far a half of the given length has come onto the screen.
int KacchinReach(int half, float progress) {
    if (progress < kKacchinMeeting) return Truncate(half * (progress * kKacchinSlideRate));
    // The halves spring apart twice, the second time more weakly. For a half of 400 the reach is
    // about 325 at progress 0.475, back to 400 at 0.65 and about 375 at 0.825.
    const float strength = 1 - (progress - kKacchinMeeting) * kKacchinSettleRate;
    float phase = (1 - strength) * kFullTurn;
    // Folding the phase keeps the sine from going negative, which would push the halves over each
    // other.
    if (phase > kHalfTurn) phase -= kHalfTurn;
    return Truncate(half - kKacchinRattle * strength * std::sin(phase));
}

// The corner's z is its darkness.
Corner ProjectDoorCorner(Corner corner, const CMatrix& rotation, const CMatrix& view) {
    CVector point(corner.x - kCentreX, corner.y - kCentreY, 0, 1);
    point.MulMatrix(rotation).MulMatrix(view);
    const float distance = point.z * (1 / kDoorDistance);
    if (distance <= kDoorNearestShare) return {};
    // Depth beyond the eye's distance darkens: 100 gives about 51, and 500 or more gives full
    // darkness. Corners in front of that plane would come out negative and are clamped to 0.
    const int darkness = Truncate(Truncate(point.z - kDoorDistance) * kDoorDarknessPerDepth);
    return SaturatedCorner(kCentreX + point.x / distance, kCentreY + point.y / distance,
                           std::clamp(darkness, 0, 255));
}

}  // namespace

int RotateEffect::InitRotate(const RotateTransition& rotate, const Materials&) {
    TRACE_CALL();
    mReverse = rotate.direction == RotateTransition::Direction::Reverse;
    return rotate.duration;
}

void RotateEffect::DrawRotate(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    stage.from.Copy(target);
    const int width = stage.Share(kScreenWidth);
    const int height = stage.Share(kScreenHeight);
    // At width 0 there is nothing to turn yet, and the old picture stands alone.
    if (width == 0) return;

    // Both directions end upright, one at a full turn and the other at 0.
    const float turn = kFullTurn * (mReverse ? 1 - stage.Progress() : stage.Progress());
    const Point centre{width / 2 + (kScreenWidth - width) / 2,
                       height / 2 + (kScreenHeight - height) / 2};
    const Point upright[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};

    Quad quad = stage.to.SetStretchVertex(0, 0, width, height, kNoTint);
    for (size_t i = 0; i < quad.corners.size(); ++i) {
        // A corner is placed by its distance from the picture's own centre and by its bearing plus
        // the turn, so the picture grows and turns about one fixed point.
        const float radius =
            CVector(upright[i].x - width / 2, upright[i].y - height / 2, 0, 0).Length();
        const float angle = AddAngles(turn, mBearings[i]);
        quad.corners[i] = {centre.x + Truncate(std::cos(angle) * radius),
                           centre.y - Truncate(std::sin(angle) * radius)};
    }
    stage.to.StretchBltCopy(target, quad);
}

int TwistEffect::InitTwist(const TwistTransition& twist, const Materials&) {
    TRACE_CALL();
    using enum TwistTransition::Mode;
    mSwirls = twist.mode == Swirl || twist.mode == SwirlToo;
    // Distance and bearing never change during the transition, so they are worked out once. The
    // points go in row by row, matching the row length that DrawTwist hands to ForEachCell.
    for (int row = 0; row < kTwistPoints; ++row) {
        for (int column = 0; column < kTwistPoints; ++column) {
            const CVector point(column - kTwistCentre, row - kTwistCentre, 0, 0);
            mPoints.push_back(
                {point.Length(),
                 Bearing(point.x, point.y),
                 {Truncate(column * kTwistCellWidth), Truncate(row * kTwistCellHeight)}});
        }
    }
    return twist.duration;
}

void TwistEffect::DrawTwist(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    stage.to.Copy(target);
    // With a scale of 0 the whole mesh would fall onto one point, so the new picture alone is
    // left.
    if (stage.AtEnd()) return;

    const float progress = stage.Progress();
    const float scale = 1 - progress;
    std::vector<MeshPoint> mesh;
    mesh.reserve(mPoints.size());
    for (const auto& [distance, bearing, texture] : mPoints) {
        // The twist grows with the distance from the centre: halfway to the corner, at progress
        // 0.5, it is half a turn.
        const float twist = distance / kTwistCornerDistance * kTwistAtCorner * progress;
        const float angle = mSwirls ? bearing + twist : bearing;
        // Distances are counted in cells, so x and y take the cell's width and height only after
        // the turn.
        const float x = std::cos(angle) * distance * kTwistCellWidth * scale;
        const float y = std::sin(angle) * distance * kTwistCellHeight * scale;
        mesh.push_back({SaturatedCorner(x + kCentreX, y + kCentreY), texture});
    }
    ForEachCell(mesh, kTwistPoints, kNoTint,
                [&](const Quad& cell) { stage.from.StretchBltCopy(target, cell); });
}

int BoundEffect::InitBound(const BoundTransition& bound, const Materials&) {
    TRACE_CALL();
    mBound = bound;
    return bound.duration;
}

void BoundEffect::DrawBound(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    using enum BoundTransition::Mode;
    const bool damped = mBound.mode == DampedShift || mBound.mode == DampedSwell;
    const auto [x, y] = Offset(stage.Progress(), damped);

    if (mBound.mode == Shift || mBound.mode == DampedShift) {
        stage.to.StretchBltCopy(
            target, CDIBImage::SetVertex(x, y, 0, 0, kScreenWidth, kScreenHeight, kNoTint));
    } else if (mBound.mode == Swell || mBound.mode == DampedSwell) {
        // Half the growth goes to each side: an x of 20 puts the left edge 10 pixels off the
        // screen. A negative offset makes the picture smaller.
        stage.to.StretchBltCopy(target,
                                stage.to.SetStretchVertex(-x / 2, -y / 2, kScreenWidth + x + 1,
                                                          kScreenHeight + y + 1, kNoTint));
    }
}

Point BoundEffect::Offset(float progress, bool damped) const {
    CVector way(mBound.dx, mBound.dy, 0, 0);
    const float length = way.Length();
    // Without a direction there is no bounce, and the division by the length below would fail.
    if (length == 0) return {};

    // A bounce is a way out and a way back. With length 100, count 2 and progress 0.4, 160 is
    // travelled: one leg done, 60 into the way back, so the offset is 40 long.
    const float travelled = mBound.count * length * 2 * progress;
    const float legs = std::trunc(travelled / length);  // each way out and each way back is a leg
    const float onLeg = travelled - legs * length;
    const bool returning = std::fmod(legs, 2.0f) != 0;
    // Damping shrinks the swing evenly, down to half its size at the end; in the example 40
    // becomes 32.
    const CVector offset = way.Normalize3()
                               .MulScalar(returning ? length - onLeg : onLeg)
                               .MulScalar(damped ? 1 - progress / 2 : 1);
    const auto held = [](float distance) {
        // The clamp comes before the conversion, so a huge dx or dy cannot overflow the integer.
        return Truncate(std::clamp(distance, -kFarthestBounce, kFarthestBounce));
    };
    return {held(offset.x), held(offset.y)};
}

int KacchinEffect::InitKacchin(const KacchinTransition& kacchin, const Materials&) {
    TRACE_CALL();
    mMode = kacchin.mode;
    return kacchin.duration;
}

void KacchinEffect::DrawKacchin(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    // The last frame is copied whole, so no rounding of the reach can leave a gap between the
    // halves.
    if (stage.AtEnd()) {
        stage.to.Copy(target);
        return;
    }
    stage.from.Copy(target);
    if (mMode == KacchinTransition::Mode::LeftAndRight) {
        const int reach = KacchinReach(kCentreX, stage.Progress());
        // The reach counts from the screen's edge: at 0 the half lies just outside, at kCentreX it
        // touches the middle. While it rattles, the old picture shows in the gap.
        stage.to.Copy(target, reach - kCentreX, 0, 0, 0, kCentreX, kScreenHeight);
        stage.to.Copy(target, kScreenWidth - reach, 0, kCentreX, 0, kCentreX, kScreenHeight);
    } else if (mMode == KacchinTransition::Mode::TopAndBottom) {
        const int reach = KacchinReach(kCentreY, stage.Progress());
        stage.to.Copy(target, 0, reach - kCentreY, 0, 0, kScreenWidth, kCentreY);
        stage.to.Copy(target, 0, kScreenHeight - reach, 0, kCentreY, kScreenWidth, kCentreY);
    }
}

int RotDoorEffect::InitRotDoor(const RotDoorTransition& door, const Materials& materials) {
    TRACE_CALL();
    mMode = door.mode;
    // DrawRotDoor blends the door onto black, so both pictures are made opaque beforehand.
    materials.from.FillAlpha(255);
    materials.to.FillAlpha(255);
    return door.duration;
}

void RotDoorEffect::MoveRotDoor(const Stage& stage) {
    TRACE_CALL();
    // Runs from 0 to half a turn; the new picture takes over at a quarter, when the door is seen
    // edge-on.
    const float turned =
        static_cast<float>(stage.elapsed) * kHalfTurn / static_cast<float>(stage.duration);
    mShowsBack = turned >= kQuarterTurn;
    // Half a turn more keeps the back from appearing mirrored.
    const CMatrix rotation = Rotation(turned > kQuarterTurn ? turned + kHalfTurn : turned);
    const CMatrix view = FrontalView(kDoorDistance, kDoorNearPlane);

    // The projection starts from the upright, full-screen door each time, so errors do not add up
    // over the frames.
    mDoor = CDIBImage::SetVertex(0, 0, 0, 0, kScreenWidth, kScreenHeight, kNoTint);
    for (Corner& corner : mDoor.corners) corner = ProjectDoorCorner(corner, rotation, view);
}

void RotDoorEffect::DrawRotDoor(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    // At the very start the target is left as it is, without being blackened.
    if (stage.elapsed == 0) return;
    target.FillFull(0);
    (mShowsBack ? stage.to : stage.from).StretchBltBlendShadow(target, mDoor);
}

CMatrix RotDoorEffect::Rotation(float angle) const {
    switch (mMode) {
        case RotDoorTransition::Mode::AboutX: return CMatrix().CreateRotX(angle);
        case RotDoorTransition::Mode::AboutZ: return CMatrix().CreateRotZ(angle);
        default: return CMatrix().CreateRotY(angle);
    }
}

}  // namespace velmira
