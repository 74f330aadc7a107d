#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/cursor_timeline.h"
#include "platform/desktop_cursors.h"
#include "platform/sdl/sdl_support.h"
#include "platform/system_clock.h"

namespace velmira {

// SDL has no animated cursors, so the frames of one on show are switched here, in their turn.
class SdlCursors final : public DesktopCursors {
public:
    CursorId Load(SystemCursor cursor) override;
    CursorId LoadFile(const Path& file) override;
    void Free(CursorId cursor) override;
    void Show(CursorId cursor) override;
    CursorId Shown() const override { return mShown; }

    // Shows the frame that is due of the cursor on show. Returns the milliseconds until the next
    // frame may be due, or none while the cursor on show is still.
    std::optional<uint32_t> Animate();

private:
    struct Animation {
        std::vector<SdlPointer<SDL_Cursor>> frames;
        CursorTimeline timeline;
    };

    CursorId Keep(CursorId id, Animation cursor);
    void ShowFrame(size_t frame);

    // The system cursors' ids are 1 to kSystemCursorCount.
    std::map<CursorId, Animation> mCursors;
    int mLastId = kSystemCursorCount;
    SystemClock mClock;
    CursorId mShown = CursorId::None;
    const Animation* mpShown = nullptr;  // kept until another is shown, even once freed
    bool mShownIsFreed = false;
    uint32_t mShownSince = 0;
    size_t mShownFrame = 0;
};

}  // namespace velmira
