/*
 * Copies each run of text in dimmed colours onto a work page, files the page at the end of a queue
 * of at most 99, and moves the reader's index along that queue.
 */
#include "game/message_window/backlog.h"

#include <algorithm>
#include <utility>

#include "base/trace.h"
#include "graphics/pixel.h"

namespace velmira {
namespace {

constexpr int kDimming = 64;

Pixel Dimmed(Pixel colour) {
    const auto dim = [](int channel) { return std::max(channel - kDimming, 0); };
    return WithAlpha(EachChannel(dim, colour), AlphaOf(colour));
}

}  // namespace

void Backlog::PushBLBuffer(std::span<const Glyph> run, const Speaker& speaker) {
    TRACE_CALL();
    if (!mRecording) return;
    for (Glyph glyph : run) {
        glyph.style.colour = Dimmed(glyph.style.colour);
        glyph.style.shadowColour = Dimmed(glyph.style.shadowColour);
        mWorkPage.glyphs.push_back(std::move(glyph));
    }
    mWorkPage.speaker = speaker;
}

void Backlog::AddBLBuffer() {
    TRACE_CALL();
    if (mWorkPage.glyphs.empty()) return;
    mPages.push_back(std::exchange(mWorkPage, {}));
    if (mPages.size() > kMaxPages) mPages.pop_front();
}

void Backlog::ViewOlder() {
    // With five pages and no view yet, value_or gives 5, so the first step shows index 4, the
    // newest page.
    if (HasOlder()) mViewed = mViewed.value_or(mPages.size()) - 1;
}

void Backlog::ViewNewer() {
    if (mViewed && ++*mViewed == mPages.size()) EndView();
}

}  // namespace velmira
