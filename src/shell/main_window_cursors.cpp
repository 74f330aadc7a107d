/*
 * Loads mouse cursors, either system shapes or files of the game's data, into numbered slots and
 * shows the one in the current slot. A slot owns its cursor: filling the slot frees the former
 * one, and EmptyCursorSlots frees them all. ApplyCursor only sends the window a message, and the
 * cursor changes when OnSetCursor handles it.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "base/numeric.h"
#include "base/trace.h"
#include "platform/temporary_file.h"
#include "services/input.h"
#include "shell/main_window.h"

namespace velmira {
namespace {

constexpr std::string_view kTemporaryCursorPrefix = "LCP";

// The ids that scenarios give the system cursors, in the order of SystemCursor.
constexpr std::array<SystemCursorId, kSystemCursorCount> kSystemCursorIds = {
    SystemCursorId{0x7F00}, SystemCursorId{0x7F02}, SystemCursorId{0x7F8A}, SystemCursorId{0x7F8B},
    SystemCursorId{0x7F03}, SystemCursorId{0x7F89}, SystemCursorId{0x7F01}, SystemCursorId{0x7F81},
    SystemCursorId{0x7F88}, SystemCursorId{0x7F80}, SystemCursorId{0x7F86}, SystemCursorId{0x7F83},
    SystemCursorId{0x7F85}, SystemCursorId{0x7F82}, SystemCursorId{0x7F84}, SystemCursorId{0x7F04},
};

}  // namespace

CursorId CMainWindow::ReadCursor(SystemCursor cursor) {
    TRACE_CALL();
    return mDesktop.cursors.Load(cursor);
}

// An id outside the table loads nothing, however large: it is never taken for a file name.
CursorId CMainWindow::ReadCursor(SystemCursorId id) {
    TRACE_CALL();
    // The place in the table is the SystemCursor value itself: 0x7F8A stands at place 2 and loads
    // SystemCursor 2.
    const auto found = std::ranges::find(kSystemCursorIds, id);
    if (found == kSystemCursorIds.end()) return CursorId::None;
    return ReadCursor(static_cast<SystemCursor>(found - kSystemCursorIds.begin()));
}

CursorId CMainWindow::ReadCursor(std::string_view fileName) {
    TRACE_CALL();
    const std::optional<Bytes> bytes = Source(DataSource::Data).ReadMember(fileName);
    if (!bytes) return CursorId::None;

    // The cursor loader takes a path, not bytes, so the member is first written out as a file of
    // its own.
    const TemporaryFile copy(mInstallFolder, kTemporaryCursorPrefix);
    CFile file;
    const bool written =
        file.Open(copy.path(), CFile::Mode::Create) && file.Write(*bytes) && file.Close();
    return written ? mDesktop.cursors.LoadFile(copy.path()) : CursorId::None;
}

bool CMainWindow::SetCursorList(int slot, std::string_view fileName) {
    TRACE_CALL();
    if (!IsIndex(slot, kCursorSlots)) return false;
    // A failed load still replaces the slot's cursor, with None; the result only tells whether the
    // slot exists.
    FillCursorSlot(slot, ReadCursor(fileName));
    return true;
}

bool CMainWindow::SetCursorList(int slot, SystemCursorId id) {
    TRACE_CALL();
    if (!IsIndex(slot, kCursorSlots)) return false;
    FillCursorSlot(slot, ReadCursor(id));
    return true;
}

bool CMainWindow::SetCursorList(int slot, int systemCursorIndex) {
    TRACE_CALL();
    // The index has to be checked before it reaches the table; the slot is checked by the overload
    // called here.
    return IsIndex(systemCursorIndex, kSystemCursorCount) &&
           SetCursorList(slot, kSystemCursorIds[systemCursorIndex]);
}

void CMainWindow::FillCursorSlot(int slot, CursorId cursor) {
    // The new cursor is stored and applied before the former one is freed.
    const CursorId former = std::exchange(mCursors[slot], cursor);
    if (slot == mCurrentCursor) ApplyCursor(cursor);
    mDesktop.cursors.Free(former);
}

void CMainWindow::ChangeCursor(int slot) {
    TRACE_CALL();
    if (!IsIndex(slot, kCursorSlots) || !mpInput->IsMouseInside()) return;
    if (mCursors[slot] != mDesktop.cursors.Shown()) ApplyCursor(mCursors[slot]);
    // Even an empty slot becomes the current one, so a cursor loaded into it later is applied at
    // once by FillCursorSlot.
    mCurrentCursor = slot;
}

void CMainWindow::ApplyCursor(CursorId cursor) {
    if (cursor == CursorId::None) return;
    mDesktop.window.Send({MessageId::ApplyCursor, static_cast<int>(cursor)});
}

void CMainWindow::EmptyCursorSlots() {
    // Leaving None behind keeps a freed id from being applied or freed again.
    for (CursorId& cursor : mCursors) mDesktop.cursors.Free(std::exchange(cursor, CursorId::None));
}

// The desktop's own requests for a cursor are swallowed, so it never replaces the game's.
MessageResult CMainWindow::OnSetCursor(Message message) {
    TRACE_CALL();
    if (message.id == MessageId::ApplyCursor) {
        mDesktop.cursors.Show(static_cast<CursorId>(message.first));
    }
    return 0;
}

}  // namespace velmira
