/*
 * Turns elapsed time into units and whole units into glyphs, each handed out once.
 */
#include "game/message_window/typewriter.h"

#include <algorithm>
#include <utility>

#include "services/configuration.h"

namespace velmira {
namespace {

constexpr int kSlowestPace = 10;
constexpr size_t kMillisecondsPerSecond = 1000;

}  // namespace

int Typewriter::Pace(int textSpeed) {
    // The floor keeps text moving at speed 0.
    return std::max(textSpeed * kImmediate / Configuration::kMaxLevel, kSlowestPace);
}

void Typewriter::Begin(std::span<const GlyphCell> cells) {
    *this = {};
    for (const GlyphCell& cell : cells) {
        const auto* glyph = std::get_if<Glyph>(&cell);
        if (!glyph) break;
        mRun.push_back(*glyph);
    }
}

void Typewriter::Advance(int frameStep, int pace) {
    // With 16 ms at pace 50 this is 8 units, so the first character falls due after two frames, at
    // 16 units.
    const size_t units =
        static_cast<size_t>(frameStep * pace) * kUnitsPerCharacter / kMillisecondsPerSecond;
    mUnits = std::min(mUnits + units, TotalUnits());
}

std::span<const Glyph> Typewriter::TakeDue() {
    const size_t first = std::exchange(mTaken, mUnits / kUnitsPerCharacter);
    return Run().subspan(first, mTaken - first);
}

}  // namespace velmira
