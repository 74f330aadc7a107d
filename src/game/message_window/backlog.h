#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scenario/glyph_cell.h"

namespace velmira {

inline constexpr int kNoNamePlate = -1;

// Who says a message.
struct Speaker {
    int namePlate = kNoNamePlate;
    std::string voice;  // Empty is none.
};

struct BacklogPage {
    std::vector<Glyph> glyphs;
    Speaker speaker;
};

// The last pages of text, dimmed, and the reader's place among them.
class Backlog {
public:
    static constexpr size_t kMaxPages = 99;

    void SetRecording(bool on) { mRecording = on; }
    // Adds a run to the page being written, unless recording is off.
    void PushBLBuffer(std::span<const Glyph> run, const Speaker& speaker);
    // Files the page being written, unless it is empty.
    void AddBLBuffer();

    // Null unless the reader is looking back.
    const BacklogPage* Viewed() const { return mViewed ? &mPages[*mViewed] : nullptr; }
    bool HasOlder() const { return mViewed.value_or(mPages.size()) > 0; }
    // The first step back starts the view, and the step past the newest page ends it.
    void ViewOlder();
    void ViewNewer();
    void EndView() { mViewed.reset(); }

private:
    bool mRecording = false;
    BacklogPage mWorkPage;
    std::deque<BacklogPage> mPages;
    std::optional<size_t> mViewed;
};

}  // namespace velmira
