#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "graphics/quad.h"
#include "resources/vector_math.h"

namespace velmira {

// How the camera treats the layer that is being drawn.
struct CameraUse {
    bool on = true;
    bool billboard = false;
    float xyRate = 1.0f;
    float wRate = 1.0f;
};

// A page's view: a fixed eye whose target, and zoom, travel along a spline through key points. At
// rest it maps depth 0 pixel for pixel, and a depth of 1000 halves distances from the centre.
class CDIBCamera {
public:
    static constexpr int kMaxKeys = 16;

    bool Initialize();
    void Reset();

    void ResetMove();
    // A point of the screen, its depth, and the zoom there in percent. One too many is ignored.
    void AddMove(float x, float y, float z, float zoom);
    void StartMove(int duration);
    void Move(int step, bool skip);

    bool IsMoving() const { return mMoving; }
    // The last Move changed the view.
    bool IsChanged() const { return mChanged; }

    void SetUse(const CameraUse& use) { mUse = use; }
    bool IsBillboard() const { return mUse.billboard; }
    // Projects the corners in place. A quad that comes too close to the eye collapses to a point.
    void Transform(std::span<Quad> quads) const;

    // The number of keys isn't saved, so a loaded move runs out its time without travelling.
    void Save(ByteWriter& out) const;
    void Load(ByteReader& in);

private:
    void Travel(float progress);

    CameraUse mUse;
    CVector mEye{0, 0, -1000, 0};
    // Measured from the centre of the screen.
    CVector mTarget;
    CVector mUp{0, 1, 0, 0};
    float mZoom = 0;

    bool mChanged = false;
    bool mMoving = false;
    uint32_t mDuration = 0;
    uint32_t mElapsed = 0;

    int mKeyCount = 0;
    // In thousandths.
    std::array<float, kMaxKeys> mKeyZooms{};
    std::array<CVector, kMaxKeys> mKeyPoints{};
};

}  // namespace velmira
