#include "scenario/actions/raster_action.h"

#include <algorithm>
#include <cmath>

#include "base/bytes.h"
#include "base/trace.h"
#include "scenario/actions/cycle.h"
#include "screens/transitions/effect_math.h"

namespace velmira {
namespace {

constexpr int kCells = 50;  // along each side
constexpr int kPoints = kCells + 1;

// True once the fade has run past its end. A fade shorter than no time never runs and so never
// ends: its waves go on at their full height, and the scenario can still free the action.
bool AdvanceFade(int& elapsed, int step, int length) {
    if (length < 0) return false;
    const int64_t reached = int64_t{elapsed} + step;
    elapsed = Saturate<int>(std::min<int64_t>(reached, length));
    return reached > length;
}

// A loaded save may hold any elapsed time, which counts as no more than the whole fade.
int ElapsedOf(int elapsed, int length) {
    return std::clamp(elapsed, 0, length);
}

// The share of a fade that has run.
float FadeShare(int elapsed, int length) {
    return ShareOf(ElapsedOf(elapsed, length), length);
}

// Where a line of the mesh crosses a length. The last line is one pixel short.
int GridLine(int index, float length) {
    const int line = Truncate(index * (length * (1.0f / kCells)));
    return index == kCells ? SaturatingAdd(line, -1) : line;
}

}  // namespace

RasterAction RasterAction::SetupRaster(const RasterSetup& setup) {
    TRACE_CALL();
    RasterAction action;
    action.mSetup = setup;
    action.mSetup.wavePeriod = SaturatingAdd(setup.wavePeriod, setup.wavePeriod);
    return action;
}

RasterAction RasterAction::LoadRaster(const RasterSetup& setup, ByteReader& in) {
    TRACE_CALL();
    RasterAction action;
    action.mSetup = setup;
    action.mPhase = in.I32();
    action.mFadeInElapsed = in.I32();
    action.mFadeOutElapsed = in.I32();
    return action;
}

void RasterAction::SaveRaster(ByteWriter& out) const {
    TRACE_CALL();
    out.I32(mPhase);
    out.I32(mFadeInElapsed);
    out.I32(mFadeOutElapsed);
}

void RasterAction::MoveRaster(int step, ActionStatus& status) {
    TRACE_CALL();
    const bool faded = status.playing ? AdvanceFade(mFadeInElapsed, step, mSetup.fadeIn)
                                      : AdvanceFade(mFadeOutElapsed, step, mSetup.fadeOut);
    if (faded) status.Settle();
    AdvanceCycle(mPhase, Truncate(Speed(status.playing) * step), mSetup.wavePeriod);
    status.changed = true;
}

void RasterAction::DrawRaster(const ActionDrawRequest& request, const ActionStatus& status) {
    TRACE_CALL();
    std::vector<Quad> cells;
    cells.reserve(kCells * kCells);
    ForEachCell(MakeMesh(request, Amplitude(status)), kPoints, request.colour,
                [&](const Quad& cell) { cells.push_back(cell); });
    request.Project(cells);

    if (request.blend) {
        mPainter.Clear(request.target);
        for (const Quad& cell : cells) BltRaster(request, cell);
    } else {
        for (const Quad& cell : cells) request.Blit(cell);
    }
}

// In rare states the order of the single-precision operations below decides a pixel or a
// millisecond: keep it.

float RasterAction::Speed(bool playing) const {
    if (playing && mSetup.fadeIn > 0) return 1 + FadeShare(mFadeInElapsed, mSetup.fadeIn);
    if (!playing && mSetup.fadeOut > 0) return 2 - FadeShare(mFadeOutElapsed, mSetup.fadeOut);
    return 1;
}

float RasterAction::Amplitude(const ActionStatus& status) const {
    const auto full = static_cast<float>(mSetup.amplitude);
    if (!status.busy) return 0;
    if (status.playing && mSetup.fadeIn > 0) {
        const int elapsed = ElapsedOf(mFadeInElapsed, mSetup.fadeIn);
        return full * static_cast<float>(elapsed) / static_cast<float>(mSetup.fadeIn);
    }
    if (!status.playing && mSetup.fadeOut > 0) {
        return full * (1 - FadeShare(mFadeOutElapsed, mSetup.fadeOut));
    }
    return full;
}

std::vector<MeshPoint> RasterAction::MakeMesh(const ActionDrawRequest& request,
                                              float amplitude) const {
    // Waves lengthen as they swell. Without an amplitude there are no waves to lengthen.
    const float swell =
        mSetup.amplitude != 0 ? amplitude / static_cast<float>(mSetup.amplitude) : 0;
    const float angleStep = ((1 - swell) + 1) * kFullTurn * (1.0f / kPoints);
    const int phase = WrappingMod(mPhase, mSetup.wavePeriod);
    const float firstAngle = (1 - ShareOf(phase, mSetup.wavePeriod)) * kFullTurn;
    std::array<double, kPoints> wave;
    for (int i = 0; i < kPoints; ++i) {
        wave[i] = Truncate(amplitude * std::sin(std::fmod(i * angleStep + firstAngle, kFullTurn)));
    }

    using enum RasterSetup::Mode;
    const bool shiftsRows = mSetup.mode == Horizontal || mSetup.mode == Both;
    const bool shiftsColumns = mSetup.mode == Vertical || mSetup.mode == Both;
    std::vector<MeshPoint> mesh;
    mesh.reserve(kPoints * kPoints);
    for (int row = 0; row < kPoints; ++row) {
        for (int column = 0; column < kPoints; ++column) {
            const double x = (shiftsRows ? wave[row] : 0) + GridLine(column, request.w - 1.0f);
            const double y = (shiftsColumns ? wave[column] : 0) + GridLine(row, request.h - 1.0f);
            mesh.push_back(
                {SaturatedCorner(x + request.x, y + request.y),
                 {GridLine(column, request.image.Width()), GridLine(row, request.image.Height())}});
        }
    }
    return mesh;
}

void RasterAction::BltRaster(const ActionDrawRequest& request, const Quad& cell) {
    mPainter.Blend(request.image, request.target, cell, MeshPainter::BottomRow::LeftOut);
}

}  // namespace velmira
