#pragma once

#include <map>

#include "platform/desktop_cursors.h"
#include "platform/sdl/sdl_support.h"

namespace velmira {

class SdlCursors final : public DesktopCursors {
public:
    CursorId Load(SystemCursor cursor) override;
    CursorId LoadFile(const Path& file) override;
    void Free(CursorId cursor) override;
    void Show(CursorId cursor) override;
    CursorId Shown() const override { return mShown; }

private:
    CursorId Keep(CursorId id, SDL_Cursor* cursor);

    // The system cursors' ids are 1 to kSystemCursorCount.
    std::map<CursorId, SdlPointer<SDL_Cursor>> mCursors;
    int mLastId = kSystemCursorCount;
    CursorId mShown = CursorId::None;
    bool mShownIsFreed = false;
};

}  // namespace velmira
