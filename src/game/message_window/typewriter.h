#pragma once

#include <span>
#include <vector>

#include "scenario/glyph_cell.h"

namespace velmira {

// Deals out one run of characters over time.
class Typewriter {
public:
    // At this pace a run appears at once.
    static constexpr int kImmediate = 100;

    // Characters per second, for the configuration's text speed.
    static int Pace(int textSpeed);

    // The run is the glyphs at the front of the cells.
    void Begin(std::span<const GlyphCell> cells);
    void End() { mRun.clear(); }
    bool IsTyping() const { return !mRun.empty(); }
    std::span<const Glyph> Run() const { return mRun; }

    void Advance(int frameStep, int pace);
    void Hurry() { mUnits = TotalUnits(); }
    // The glyphs that have become due since the last call.
    std::span<const Glyph> TakeDue();
    bool IsComplete() const { return mUnits == TotalUnits(); }

private:
    static constexpr size_t kUnitsPerCharacter = 10;

    size_t TotalUnits() const { return mRun.size() * kUnitsPerCharacter; }

    std::vector<Glyph> mRun;
    size_t mUnits = 0;
    size_t mTaken = 0;
};

}  // namespace velmira
