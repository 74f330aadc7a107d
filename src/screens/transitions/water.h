#pragma once

#include <array>
#include <vector>

#include "graphics/image.h"
#include "graphics/mesh_painter.h"

namespace velmira {

// Shows its own picture through a rippling surface: waves run over a coarse grid, and the picture
// is drawn as a mesh whose points the slopes push aside.
class CDIBWater : public CDIBImage {
public:
    bool Initialize(int width, int height);
    void Release() override;

    void SetMove(bool on, bool clear);
    void SetDrawParam(int x, int y, int width, int height, Pixel colour);
    // Adds energy to a block of cells, `width` by `height`, near the pixel (x, y).
    void Drop(int x, int y, int width, int height, int energy);

    // The waves run in steps of 33 ms and keep the rest of the time for the next call.
    void Move(int step);
    void Draw(CDIBImage& target);

    // The height of the surface. The grid has a margin of half its size on every side.
    int Level(int column, int row) const { return mLevels[mCurrent][CellIndex(column, row)]; }

private:
    size_t CellIndex(int column, int row) const;
    void Ripple();
    void PlaceMesh();
    void BltWater(CDIBImage& target, const Quad& cell);

    bool mRunning = false;
    Size mGrid;
    std::array<std::vector<int>, 2> mLevels;
    size_t mCurrent = 0;
    int mUnspentTime = 0;
    Point mDrawOrigin;
    Size mDrawSize;
    Pixel mColour = 0;
    std::vector<MeshPoint> mMesh;
    MeshPainter mPainter;
};

}  // namespace velmira
