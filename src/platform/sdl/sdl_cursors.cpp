#include "platform/sdl/sdl_cursors.h"

#include <array>
#include <utility>

#include "platform/cursor_file.h"
#include "platform/sdl/sdl_display.h"

namespace velmira {
namespace {

// By SystemCursor. The arrow stands in for the shapes that SDL lacks: help, icon and up arrow.
constexpr std::array<SDL_SystemCursor, kSystemCursorCount> kShapes = {
    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_WAIT,      SDL_SYSTEM_CURSOR_WAITARROW,
    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_IBEAM,   SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_NO,
    SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL,   SDL_SYSTEM_CURSOR_SIZENESW,
    SDL_SYSTEM_CURSOR_SIZENS,  SDL_SYSTEM_CURSOR_SIZENWSE,  SDL_SYSTEM_CURSOR_SIZEWE,
    SDL_SYSTEM_CURSOR_ARROW,
};

// X11 expects a cursor's colours to be multiplied by their alpha, and SDL hands them over as they
// are. Soft edges would glow, and transparent pixels would show whatever colour they hold.
void PremultiplyForX11(SDL_Surface& picture) {
    if (!SdlDisplay::IsX11()) return;
    const uint32_t format = picture.format->format;
    SDL_PremultiplyAlpha(picture.w, picture.h, format, picture.pixels, picture.pitch, format,
                         picture.pixels, picture.pitch);
}

}  // namespace

CursorId SdlCursors::Load(SystemCursor cursor) {
    const int index = static_cast<int>(cursor);
    const CursorId id{1 + index};
    return mCursors.contains(id) ? id : Keep(id, SDL_CreateSystemCursor(kShapes.at(index)));
}

CursorId SdlCursors::LoadFile(const Path& file) {
    std::optional<CursorImage> image = DecodeCursor(ReadWholeFile(file).value_or(Bytes{}));
    if (!image) return CursorId::None;
    const auto surface = BorrowPixels({image->pixels, image->size}, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return CursorId::None;
    PremultiplyForX11(*surface);
    return Keep(CursorId{++mLastId},
                SDL_CreateColorCursor(surface.get(), image->hotSpot.x, image->hotSpot.y));
}

CursorId SdlCursors::Keep(CursorId id, SDL_Cursor* cursor) {
    if (!cursor) return CursorId::None;
    mCursors[id].reset(cursor);
    return id;
}

void SdlCursors::Free(CursorId cursor) {
    if (cursor <= CursorId{kSystemCursorCount}) return;
    if (cursor == mShown) {
        mShownIsFreed = true;
    } else {
        mCursors.erase(cursor);
    }
}

void SdlCursors::Show(CursorId cursor) {
    const auto found = mCursors.find(cursor);
    if (found == mCursors.end() || cursor == mShown) return;
    SDL_SetCursor(found->second.get());
    if (std::exchange(mShownIsFreed, false)) mCursors.erase(mShown);
    mShown = cursor;
}

}  // namespace velmira
