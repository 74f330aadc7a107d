/*
 * Turns or shifts a whole picture as time passes. Each move first settles the status, then
 * advances an elapsed time through AdvanceCycle. Drawing only reads that time and works out the
 * place afresh, so no error builds up from one picture to the next. Saves hold the elapsed time,
 * and for a rotation the loop count, while the settings come from the caller on loading.
 */
#include "scenario/actions/moving_actions.h"

#include <cmath>

#include "base/bytes.h"
#include "base/trace.h"
#include "resources/spline.h"
#include "resources/vector_math.h"
#include "scenario/actions/cycle.h"
#include "screens/transitions/effect_math.h"

namespace velmira {
namespace {

using Key = ScrollSetup::Key;

CVector VectorOf(const Key& key) {
    return CVector(key.x, key.y, key.z, 0);
}

Key AlongSpline(std::span<const Key> keys, float progress) {
    CSpline spline;
    for (const Key& key : keys) spline.Add(key.x, key.y, key.z);
    spline.Setup();
    const auto value = [&](int channel) { return Truncate(spline.GetValue(channel, progress)); };
    return {value(0), value(1), value(2)};
}

// At a constant speed, however the lengths of the segments differ.
Key AlongPolyline(std::span<const Key> keys, float progress) {
    const auto segment = [=](size_t end) { return VectorOf(keys[end]) - VectorOf(keys[end - 1]); };
    float total = 0;
    for (size_t end = 1; end < keys.size(); ++end) total += segment(end).Length();

    // Keys at x 0, 30 and 40 make a total of 40. A progress of 0.9 gives 36, which is past the
    // first 30, so the result lies 6 into the second segment.
    const float travelled = progress * total;
    float before = 0;
    for (size_t end = 1; end < keys.size(); ++end) {
        const float length = segment(end).Length();
        // The strict comparison passes over segments of no length, so Normalize3 gets no zero
        // vector for a progress of 0 or more.
        if (before + length > travelled) {
            const Key& start = keys[end - 1];
            const CVector way = segment(end).Normalize3().MulScalar(travelled - before);
            return {Truncate(start.x + way.x), Truncate(start.y + way.y),
                    Truncate(start.z + way.z)};
        }
        before += length;
    }
    // Reached at a progress of 1, or with a single key, which has no segments. There must be at
    // least one key.
    return keys.back();
}

}  // namespace

RotationAction RotationAction::Setup2DRot(const RotationSetup& setup) {
    TRACE_CALL();
    RotationAction action;
    action.mSetup = setup;
    return action;
}

RotationAction RotationAction::Load2DRot(const RotationSetup& setup, ByteReader& in) {
    TRACE_CALL();
    RotationAction action = Setup2DRot(setup);
    action.mElapsed = in.I32();
    action.mLoopsDone = in.I32();
    return action;
}

void RotationAction::Save2DRot(ByteWriter& out) const {
    TRACE_CALL();
    out.I32(mElapsed);
    out.I32(mLoopsDone);
}

void RotationAction::Move2DRot(int step, ActionStatus& status) {
    TRACE_CALL();
    status.Settle();
    if (IsFinished()) return;
    // One move counts at most one loop and keeps the time left over: with a period of 100, an
    // elapsed 90 and a step of 30 leave 20.
    if (AdvanceCycle(mElapsed, step, mSetup.period)) mLoopsDone = SaturatingAdd(mLoopsDone, 1);
    // Without this the picture would come to rest at the leftover angle instead of upright.
    if (IsFinished()) mElapsed = 0;
    status.changed = true;
}

void RotationAction::Draw2DRot(const ActionDrawRequest& request) const {
    TRACE_CALL();
    Quad quad = request.Rectangle();
    if (const float turn = Angle(); turn != 0) {
        const float halfWidth = request.w / 2.0f;
        const float halfHeight = request.h / 2.0f;
        const float radius = CVector(halfWidth, halfHeight, 0, 0).Length();
        const std::array<float, 4> bearings = CornerBearings(halfWidth, halfHeight);
        for (size_t i = 0; i < bearings.size(); ++i) {
            const float angle = AddAngles(turn, bearings[i]);
            const double x = Truncate(std::cos(angle) * radius + halfWidth);
            // Screen y grows downwards, hence the subtraction, which makes a growing angle turn
            // the picture anticlockwise.
            const double y = Truncate(halfHeight - std::sin(angle) * radius);
            quad.corners[i] = SaturatedCorner(x + request.x, y + request.y, request.z);
        }
    }
    request.Draw(quad);
}

float RotationAction::Angle() const {
    if (mSetup.period <= 0) return 0;
    const float share = ShareOf(mElapsed, mSetup.period);
    const bool clockwise = mSetup.direction == RotationSetup::Direction::Clockwise;
    // A clockwise quarter equals three quarters anticlockwise: a share of 0.25 gives 0.75.
    return (clockwise ? 1 - share : share) * kFullTurn;
}

ScrollAction ScrollAction::SetupScroll(const ScrollSetup& setup) {
    TRACE_CALL();
    ScrollAction action;
    action.mSetup = setup;
    return action;
}

ScrollAction ScrollAction::LoadScroll(const ScrollSetup& setup, ByteReader& in) {
    TRACE_CALL();
    ScrollAction action = SetupScroll(setup);
    action.mElapsed = in.I32();
    return action;
}

void ScrollAction::SaveScroll(ByteWriter& out) const {
    TRACE_CALL();
    out.I32(mElapsed);
}

void ScrollAction::MoveScroll(int step, ActionStatus& status) {
    TRACE_CALL();
    status.Settle();
    if (!mSetup.loop && mElapsed >= mSetup.period) return;
    // AdvanceCycle has just taken the period off, so a scroll that doesn't loop is put back to its
    // end: with a period of 1000, 990 and a step of 20 leave 10, which becomes 1000.
    if (AdvanceCycle(mElapsed, step, mSetup.period) && !mSetup.loop) mElapsed = mSetup.period;
    status.changed = true;
}

void ScrollAction::DrawScroll(const ActionDrawRequest& request) const {
    TRACE_CALL();
    const float progress = ShareOf(mElapsed, mSetup.period);
    const Key place =
        mSetup.smooth ? AlongSpline(mSetup.keys, progress) : AlongPolyline(mSetup.keys, progress);
    // The keys replace the layer's own position rather than adding to it.
    ActionDrawRequest moved = request;
    moved.x = place.x;
    moved.y = place.y;
    moved.z = place.z;
    moved.Draw(moved.Rectangle());
}

}  // namespace velmira
