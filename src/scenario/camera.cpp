/*
 * Moves a view through key points and projects quads with it. AddMove collects keys after a
 * ResetMove, StartMove restarts the clock, and Move advances it and lets Travel set the target and
 * zoom. Transform reads these, together with the CameraUse set beforehand for the layer.
 * Travelling leaves the eye where it is and turns the view towards a new target.
 */
#include "scenario/camera.h"

#include <algorithm>
#include <numbers>

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/trace.h"
#include "resources/spline.h"

namespace velmira {
namespace {

constexpr float kCentreX = kScreenWidth / 2;
constexpr float kCentreY = kScreenHeight / 2;
constexpr float kFieldOfView = std::numbers::pi_v<float> / 2;
constexpr float kFar = 1000.0f;
constexpr float kNear = 0.1f;
constexpr int kSavedKeyPoints = 2;
// A key's zoom is given in percent and kept in thousandths.
constexpr float kThousandthsPerPercent = 10;
constexpr float kPerThousandth = 0.001f;

void SaveVector(ByteWriter& out, const CVector& vector) {
    for (const float part : {vector.x, vector.y, vector.z, vector.w}) out.F32(part);
}

CVector LoadVector(ByteReader& in) {
    // Braces make the four reads run from left to right, which a call in parentheses wouldn't
    // guarantee.
    return CVector{in.F32(), in.F32(), in.F32(), in.F32()};
}

// Undoes the view's rotation.
CMatrix FacingMatrix(const CMatrix& view) {
    CMatrix facing;
    for (size_t row = 0; row < 3; ++row) {
        // The transpose of a pure rotation is its inverse. The view's translation is left out.
        for (size_t column = 0; column < 3; ++column) facing.m[row][column] = view.m[column][row];
    }
    facing.m[3][3] = 1;
    return facing;
}

CVector Centred(const Corner& corner) {
    return {corner.x - kCentreX, corner.y - kCentreY, static_cast<float>(corner.z), 1};
}

CVector TurnedAbout(const CVector& pivot, const CVector& point, const CMatrix& rotation) {
    const CVector arm = (point - pivot).MulMatrix(rotation);
    return {arm.x + pivot.x, arm.y + pivot.y, arm.z + pivot.z, 1};
}

void Project(Quad& quad, const CMatrix& projection, const CMatrix* facing) {
    // Taken before the loop, which overwrites the corners one by one.
    const CVector pivot = Centred(quad.corners[kTopLeft]);
    for (Corner& corner : quad.corners) {
        CVector point = facing ? TurnedAbout(pivot, Centred(corner), *facing) : Centred(corner);
        point.MulMatrix(projection);
        const float distance = point.z / kFar;
        // Not-a-number, from a damaged save, fails this test too.
        if (!(distance > kNear)) {
            // One failing corner gives up the whole quad, including corners already projected.
            quad.corners = {};
            return;
        }
        corner = SaturatedCorner(point.x / distance + (kCentreX + 0.5f),
                                 point.y / distance + (kCentreY + 0.5f), distance);
    }
}

}  // namespace

bool CDIBCamera::Initialize() {
    TRACE_CALL();
    Reset();
    return true;
}

void CDIBCamera::Reset() {
    TRACE_CALL();
    *this = {};
}

void CDIBCamera::ResetMove() {
    TRACE_CALL();
    mKeyCount = 0;
    mKeyZooms = {};
    mKeyPoints = {};
}

void CDIBCamera::AddMove(float x, float y, float z, float zoom) {
    TRACE_CALL();
    if (mKeyCount == kMaxKeys) return;
    mKeyPoints[mKeyCount] = {x, y, z, 0};
    mKeyZooms[mKeyCount] = zoom * kThousandthsPerPercent;
    ++mKeyCount;
}

void CDIBCamera::StartMove(int duration) {
    TRACE_CALL();
    mDuration = static_cast<uint32_t>(duration);
    mElapsed = 0;
    mMoving = true;
}

void CDIBCamera::Move(int step, bool skip) {
    // Taken before the time advances, so the move that arrives still counts as a change and the
    // next one doesn't.
    mChanged = mMoving;
    if (!mMoving) return;

    TRACE_CALL();
    // Signed 64 bits let a negative step go below 0, where Saturate holds it, instead of wrapping
    // round.
    const int64_t elapsed = skip ? mDuration : int64_t{mElapsed} + step;
    mElapsed = std::min(Saturate<uint32_t>(elapsed), mDuration);
    mMoving = mElapsed < mDuration;
    if (mKeyCount > 0) {
        // A duration of 0 is over at the first Move and takes the 1, so nothing is divided by 0.
        Travel(mMoving ? static_cast<float>(mElapsed) / static_cast<float>(mDuration) : 1.0f);
    }
}

void CDIBCamera::Travel(float progress) {
    CSpline path;
    CSpline zoom;
    // A single key is added twice, so the spline has two points to run between. There must be at
    // least one key, which Move checks; with none, the index would be -1.
    for (int point = 0; point < std::max(mKeyCount, 2); ++point) {
        const int key = std::min(point, mKeyCount - 1);
        path.Add(mKeyPoints[key].x - kCentreX, mKeyPoints[key].y - kCentreY, mKeyPoints[key].z);
        zoom.Add(mKeyZooms[key], 0, 0);
    }
    path.Setup();
    zoom.Setup();
    mTarget = {path.GetValue(0, progress), path.GetValue(1, progress), path.GetValue(2, progress),
               0};
    // A zoom of 50 percent was kept as 500 and becomes 0.5.
    mZoom = zoom.GetValue(0, progress) * kPerThousandth;
}

void CDIBCamera::Transform(std::span<Quad> quads) const {
    if (!mUse.on) return;

    const CMatrix view = CMatrix().CreateViewMat(mEye, mTarget, mUp);
    CMatrix projection;
    projection.MulMatrix(view, CMatrix().CreateProjectionMat(kFieldOfView, kFar, kNear, 1.0f));
    auto& translation = projection.m[3];
    translation[0] *= mUse.xyRate;
    translation[1] *= mUse.xyRate;
    // With a wRate of 1, a zoom of 0.5 halves this part of the translation; a wRate of 0 keeps the
    // layer free of the zoom.
    translation[2] *= 1.0f - mZoom * mUse.wRate;

    const CMatrix facing = FacingMatrix(view);
    for (Quad& quad : quads) Project(quad, projection, mUse.billboard ? &facing : nullptr);
}

void CDIBCamera::Save(ByteWriter& out) const {
    TRACE_CALL();
    out.Bool(mUse.on);
    out.Bool(mUse.billboard);
    out.F32(mUse.xyRate);
    out.F32(mUse.wRate);
    for (const CVector& vector : {mEye, mTarget, mUp}) SaveVector(out, vector);
    out.F32(mZoom);
    out.Bool(mChanged);
    out.Bool(mMoving);
    out.U32(mDuration);
    out.U32(mElapsed);
    for (const float zoom : mKeyZooms) out.F32(zoom);
    // All the zooms are written but only the first two points. Load reads the same layout, so the
    // two must change together.
    for (int key = 0; key < kSavedKeyPoints; ++key) SaveVector(out, mKeyPoints[key]);
}

void CDIBCamera::Load(ByteReader& in) {
    TRACE_CALL();
    // Clears the key count and the points beyond the saved two, which the reads below don't set.
    ResetMove();
    mUse = {in.Bool(), in.Bool(), in.F32(), in.F32()};
    for (CVector* vector : {&mEye, &mTarget, &mUp}) *vector = LoadVector(in);
    mZoom = in.F32();
    mChanged = in.Bool();
    mMoving = in.Bool();
    mDuration = in.U32();
    mElapsed = in.U32();
    for (float& zoom : mKeyZooms) zoom = in.F32();
    for (int key = 0; key < kSavedKeyPoints; ++key) mKeyPoints[key] = LoadVector(in);
}

}  // namespace velmira
