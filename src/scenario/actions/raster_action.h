#pragma once

#include <vector>

#include "graphics/mesh_painter.h"
#include "scenario/actions/action_setup.h"
#include "scenario/actions/action_status.h"
#include "scenario/layer_properties.h"

namespace velmira {

// Draws the picture as a mesh of 50 by 50 cells that sine waves push aside. As the waves swell they
// also lengthen and run faster. An unknown mode leaves the picture flat.
class RasterAction {
public:
    // Doubles the wave period, since swollen waves run at twice the speed. Saved setups hold the
    // doubled period.
    static RasterAction SetupRaster(const RasterSetup& setup);
    static RasterAction LoadRaster(const RasterSetup& setup, ByteReader& in);
    void SaveRaster(ByteWriter& out) const;

    void MoveRaster(int step, ActionStatus& status);
    void DrawRaster(const ActionDrawRequest& request, const ActionStatus& status);

    const RasterSetup& Settings() const { return mSetup; }

private:
    // The waves run faster as they swell, and slow down again as they die away.
    float Speed(bool playing) const;
    float Amplitude(const ActionStatus& status) const;
    std::vector<MeshPoint> MakeMesh(const ActionDrawRequest& request, float amplitude) const;
    void BltRaster(const ActionDrawRequest& request, const Quad& cell);

    RasterSetup mSetup;
    int mPhase = 0;
    int mFadeInElapsed = 0;
    int mFadeOutElapsed = 0;
    MeshPainter mPainter;
};

}  // namespace velmira
