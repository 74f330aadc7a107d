/*
 * Simulates ripples on a grid of levels much coarser than the picture and shows them by bending
 * the picture over a mesh. Drop raises levels, Move turns the time into ripples of fixed length
 * and then places the mesh, and Draw paints the mesh's cells with the object's own pixels.
 * Initialize must succeed before SetMove can start the water, and the mesh stays empty until the
 * first Move.
 */
#include "screens/transitions/water.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/trace.h"

namespace velmira {
namespace {

constexpr int kLongSidePoints = 50;
constexpr int kFewestPoints = 2;
constexpr int kStepTime = 33;
// The divisor of the loss in each ripple: 300 becomes 290, while values below 30 lose nothing
// because the division is whole.
constexpr int kDamping = 30;
// The sum of a cell's neighbours must fit into an int.
constexpr int kLevelLimit = 1 << 26;

int ShortSidePoints(int shortSide, int longSide) {
    // A picture of 800 by 600 gets 600 * 50 / 800 = 37 points. The minimum of 2 keeps the divisor
    // in Spread above 0.
    return std::max(shortSide * kLongSidePoints / longSide, kFewestPoints);
}

// Where point `index` of `count` lies when they are spread evenly over a length.
int Spread(int index, int count, int length) {
    return static_cast<int>(int64_t{index} * length / (count - 1));
}

}  // namespace

bool CDIBWater::Initialize(int width, int height) {
    TRACE_CALL();
    Release();
    if (!Create(width, height)) return false;
    mGrid = width > height ? Size{kLongSidePoints, ShortSidePoints(height, width)}
                           : Size{ShortSidePoints(width, height), kLongSidePoints};
    // Twice the grid each way, which leaves a margin of half a grid around it. PlaceMesh reads one
    // cell past the last column and row and relies on that margin.
    for (auto& levels : mLevels) levels.assign(2 * mGrid.width * 2 * mGrid.height, 0);
    return true;
}

void CDIBWater::Release() {
    TRACE_CALL();
    CDIBImage::Release();
    mRunning = false;
    mGrid = {};
    mLevels = {};
    mMesh.clear();
}

void CDIBWater::SetMove(bool on, bool clear) {
    TRACE_CALL();
    mRunning = on && !Pixels().empty();
    if (!clear) return;
    for (auto& levels : mLevels) std::ranges::fill(levels, 0);
}

void CDIBWater::SetDrawParam(int x, int y, int width, int height, Pixel colour) {
    TRACE_CALL();
    mDrawOrigin = {x, y};
    mDrawSize = {width, height};
    mColour = colour;
}

void CDIBWater::Drop(int x, int y, int width, int height, int energy) {
    TRACE_CALL();
    if (Pixels().empty()) return;
    // From pixels to cells: in a picture 800 wide with 50 columns, a drop of width 1 at x 400
    // lands in column 25.
    const int64_t left = (int64_t{x} - width / 2) * mGrid.width / Width();
    const int64_t top = (int64_t{y} - height / 2) * mGrid.height / Height();
    for (int row = -mGrid.height / 2; row < 2 * mGrid.height - mGrid.height / 2; ++row) {
        if (!IsIndex(row - top, height)) continue;
        for (int column = -mGrid.width / 2; column < 2 * mGrid.width - mGrid.width / 2; ++column) {
            if (!IsIndex(column - left, width)) continue;
            int& level = mLevels[mCurrent][CellIndex(column, row)];
            level = std::clamp(SaturatingAdd(level, energy), -kLevelLimit, kLevelLimit);
        }
    }
}

void CDIBWater::Move(int step) {
    TRACE_CALL();
    if (!mRunning) {
        // Time left from before the stop is dropped, so the water doesn't catch up when it starts
        // again.
        mUnspentTime = 0;
        return;
    }
    // The remainder carries over, which makes the speed independent of the frame rate. Two steps
    // of 50 give one ripple with 17 left, then two with 1 left.
    for (mUnspentTime += step; mUnspentTime >= kStepTime; mUnspentTime -= kStepTime) Ripple();
    PlaceMesh();
}

void CDIBWater::Draw(CDIBImage& target) {
    TRACE_CALL();
    if (!mRunning) return;
    mPainter.Clear(target);
    ForEachCell(mMesh, mGrid.width, mColour, [&](const Quad& cell) { BltWater(target, cell); });
}

size_t CDIBWater::CellIndex(int column, int row) const {
    // Columns and rows may be negative down to half the grid. In a grid of 50 by 37, column -25 of
    // row -18 has index 0.
    return (row + mGrid.height / 2) * 2 * mGrid.width + column + mGrid.width / 2;
}

// The buffer that holds the levels before the present ones receives those after them.
void CDIBWater::Ripple() {
    std::vector<int>& other = mLevels[1 - mCurrent];
    for (int y = 0; y < mGrid.height; ++y) {
        for (int x = 0; x < mGrid.width; ++x) {
            int& level = other[CellIndex(x, y)];
            // The rim is held at 0, so the cells inside never read the margin.
            if (x == 0 || y == 0 || x == mGrid.width - 1 || y == mGrid.height - 1) {
                level = 0;
                continue;
            }
            const int around = Level(x - 1, y - 1) + Level(x, y - 1) + Level(x + 1, y - 1) +
                               Level(x - 1, y) + Level(x + 1, y) + Level(x - 1, y + 1) +
                               Level(x, y + 1) + Level(x + 1, y + 1);
            // Twice the mean of the eight neighbours, less the cell's own older level. Beside a
            // lone level of 500 that is 125, and damping leaves 121.
            const int swing = (around >> 2) - level;
            // The lower bound cuts off troughs, so a ripple leaves no negative level.
            level = std::clamp(swing - swing / kDamping, 0, kLevelLimit);
        }
    }
    mCurrent = 1 - mCurrent;
}

void CDIBWater::PlaceMesh() {
    // No point is pushed further than about one cell.
    const int limit =
        Width() > Height() ? mDrawSize.height / mGrid.height : mDrawSize.width / mGrid.width;
    const auto level = [&](int column, int row) -> double {
        // Levels above the limit count as equal: with a limit of 16, neighbours of 121 and 40 give
        // no slope.
        return std::min(Level(column, row), limit);
    };

    mMesh.clear();
    for (int row = 0; row < mGrid.height; ++row) {
        for (int column = 0; column < mGrid.width; ++column) {
            // The first column doesn't move sideways and the first row doesn't move up or down,
            // which pins the left and top edges.
            const double slopeX = column == 0 ? 0 : level(column + 1, row) - level(column, row);
            const double slopeY = row == 0 ? 0 : level(column, row + 1) - level(column, row);
            const double x = slopeX + mDrawOrigin.x + Spread(column, mGrid.width, mDrawSize.width);
            const double y = slopeY + mDrawOrigin.y + Spread(row, mGrid.height, mDrawSize.height);
            // Only the place on the screen is shifted. The texture point stays at rest, and that
            // mismatch is what bends the picture.
            mMesh.push_back(
                {SaturatedCorner(x, y),
                 {Spread(column, mGrid.width, Width()), Spread(row, mGrid.height, Height())}});
        }
    }
}

void CDIBWater::BltWater(CDIBImage& target, const Quad& cell) {
    mPainter.Blend(*this, target, cell, MeshPainter::BottomRow::Drawn);
}

}  // namespace velmira
