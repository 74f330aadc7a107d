#pragma once

#include "platform/files.h"

namespace velmira {

// Numbered as the shell's table of system cursors, which also gives each the id that scenarios use.
enum class SystemCursor {
    Arrow = 0,
    Wait = 1,
    AppStarting = 2,
    Help = 3,
    Cross = 4,
    Hand = 5,
    IBeam = 6,
    Icon = 7,
    No = 8,
    Size = 9,
    SizeAll = 10,
    SizeNorthEastSouthWest = 11,
    SizeNorthSouth = 12,
    SizeNorthWestSouthEast = 13,
    SizeWestEast = 14,
    UpArrow = 15,
};

inline constexpr int kSystemCursorCount = 16;

enum class CursorId { None = 0 };

class DesktopCursors {
public:
    virtual ~DesktopCursors() = default;

    // A system cursor has the same id each time.
    virtual CursorId Load(SystemCursor cursor) = 0;
    // Loads a .cur file, or an .ani file, whose frames take turns for as long as it is on show.
    // None when it is neither, or damaged.
    virtual CursorId LoadFile(const Path& file) = 0;
    // Gives back a cursor from LoadFile and ignores any other. The one on show lasts until another
    // is shown.
    virtual void Free(CursorId cursor) = 0;

    // Showing the one on show again doesn't start its animation anew.
    virtual void Show(CursorId cursor) = 0;
    virtual CursorId Shown() const = 0;
};

}  // namespace velmira
